// tools/levels/model/Rules.cpp
#include "tools/levels/model/Rules.h"

namespace levels {

const char* ToString(Outcome outcome) {
    switch (outcome) {
        case Outcome::Playing:
            return "playing";
        case Outcome::Won:
            return "won";
        case Outcome::FailBomb:
            return "a bomb went off";
        case Outcome::FailMoveOut:
            return "out of moves";
    }
    return "?";
}

// Each mask holds one bit per car, so Apply can record moves and arrivals only for cars whose
// history affects later play. States that differ in nothing else then compare equal, and the
// solver's table of seen states merges them.
Rules::Rules(const BoardModel& board) : board_(board) {
    for (const auto& k : board.Keys()) keyCarriers_ |= static_cast<uint16_t>(1u << k.carrier);
    for (const auto& b : board.Bombs()) bombCarriers_ |= static_cast<uint16_t>(1u << b.carrier);
}

PuzzleState Rules::Start() const {
    PuzzleState s;
    for (int c = 0; c < board_.CarCount(); ++c) {
        s.cell[static_cast<size_t>(c)] = static_cast<uint8_t>(board_.Start(c));
        // A car laid out on its own target shows parked at once, and its bomb is hidden.
        if (board_.Start(c) == board_.Target(c))
            s.arrived |= static_cast<uint16_t>((1u << c) & bombCarriers_);
    }
    return s;
}

bool Rules::AllHome(const PuzzleState& s) const {
    for (int c = 0; c < board_.CarCount(); ++c)
        if (!IsHome(s, c)) return false;
    return true;
}

CellMask Rules::Occupied(const PuzzleState& s) const {
    CellMask m = 0;
    for (int c = 0; c < board_.CarCount(); ++c) m |= Bit(s.cell[static_cast<size_t>(c)]);
    return m;
}

// Worked out from the moved bits on each call, so setting a carrier's bit in Apply is all it takes
// to open its gates. A gate that no key names stays closed.
CellMask Rules::ClosedGates(const PuzzleState& s) const {
    CellMask open = 0;
    for (const auto& k : board_.Keys())
        if (s.moved & (1u << k.carrier)) open |= k.gates;
    return board_.AllGates() & ~open;
}

// Solver's Dfs builds this same blocking mask for itself, so a change to what blocks a car belongs
// in both places.
CellMask Rules::Destinations(const PuzzleState& s, int car) const {
    return board_.Reachable(s.cell[static_cast<size_t>(car)], Occupied(s) | ClosedGates(s));
}

bool Rules::BombLive(const PuzzleState& s, int bomb) const {
    return !(s.arrived & (1u << board_.Bombs()[static_cast<size_t>(bomb)].carrier));
}

Outcome Rules::Apply(PuzzleState& s, Move m, int movesUsed) const {
    // The count includes this move: a bomb with bombTimes 3 survives move 3 (3 - 3 = 0) and goes
    // off on move 4.
    const int moves = movesUsed + 1;
    s.moved |= static_cast<uint16_t>((1u << m.car) & keyCarriers_);
    s.cell[static_cast<size_t>(m.car)] = static_cast<uint8_t>(m.dest);
    // Bombs tick when the move starts, before the car lands and before the win check.
    for (size_t b = 0; b < board_.Bombs().size(); ++b)
        if (BombLive(s, static_cast<int>(b)) && board_.Bombs()[b].bombTimes - moves < 0)
            return Outcome::FailBomb;
    const bool allHome = AllHome(s);
    if (moves >= board_.MoveLimit() && !allHome) return Outcome::FailMoveOut;
    // Set only after the bomb check, so a carrier's bomb still counts down on the move that brings
    // it home.
    if (m.dest == board_.Target(m.car)) s.arrived |= static_cast<uint16_t>((1u << m.car) & bombCarriers_);
    return allHome ? Outcome::Won : Outcome::Playing;
}

}  // namespace levels
