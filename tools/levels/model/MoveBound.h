// tools/levels/model/MoveBound.h
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "tools/levels/model/Rules.h"

namespace levels {

/// The fewest moves a board in play still needs, never more than the truth (an admissible
/// bound for the exact search). It adds three counts of different cars' moves:
///  - every car away from home moves at least once;
///  - a car that is home moves twice or not at all: when the cars at home wall some car off
///    from its target, one of them must leave and come back;
///  - cars away from home wait for one another: car c waits for car d when d's cell (and,
///    while d has not moved, the gates only d's key opens) cut every way from c to its
///    target on the empty board. In a cycle of waits the first car to move cannot go home
///    yet, so it moves twice; a key carrier whose own gates shut it off from home waits for
///    itself. Each of a set of disjoint cycles adds one move.
/// The cuts are tabled per car and cell when the bound is built, so a state costs a few
/// table reads and a small cycle search.
class MoveBound {
public:
    /// A bound of this size or more: the state can never be won (a car walled off from its
    /// target by the board itself).
    static constexpr int kNever = 1000;

    explicit MoveBound(const Rules& rules);

    int operator()(const PuzzleState& s) const;
    /// The bound after `car`, away from home, drives to each cell of `dests` but its target,
    /// written to out[cell]: the same numbers as the bound of each such state, worked out
    /// together, since only what the one car changes differs between them.
    void AsideBounds(const PuzzleState& s, int car, CellMask dests, std::array<int, kMaxCells>& out) const;

private:
    /// The cars of a state as the bound reads them.
    struct Scan {
        uint16_t away = 0;                      ///< cars away from home
        CellMask awayCells = 0;                 ///< their cells
        CellMask homeWalls = 0;                 ///< cars at home, and the gates only they open while unmoved
        uint16_t unmovedKeys = 0;               ///< key carriers away from home that have not moved
        std::array<int8_t, kMaxCells> carAt{};  ///< the car on each cell, -1 for none
        bool never = false;  ///< a car away can never reach its target from where it stands
    };
    /// `movedToo`: cars to count as moved already (the car of a move being weighed).
    Scan Read(const PuzzleState& s, uint16_t movedToo) const;
    /// The cars that `car`, on `cell`, waits for (bit `car`: for itself), among the cars
    /// away from home on `othersCells`.
    uint16_t WaitsOf(int car, int cell, const Scan& scan, CellMask othersCells) const;
    /// Whether the cars at home wall `car`, on `cell`, off from its target.
    bool Walled(int car, int cell, CellMask homeWalls) const;

    struct CellEntry {
        CellMask path = 0;       ///< one shortest way to the car's target on the empty board
        CellMask cuts = 0;       ///< cells that alone cut this cell off from the car's target
        uint16_t keyWaits = 0;   ///< key carriers whose start cell and gates together do that
        bool reachable = false;  ///< the target can be reached from here on the empty board
    };
    const CellEntry& Entry(int car, int cell) const {
        return table_[static_cast<size_t>(car * cells_ + cell)];
    }

    const Rules& rules_;
    int cars_ = 0, cells_ = 0;
    uint16_t keyCarriers_ = 0;
    std::array<CellMask, kMaxCars> ownGates_{};
    uint16_t selfWait_ = 0;  ///< key carriers whose own gates shut them off from home at the start
    std::vector<CellEntry> table_;
};

/// How many disjoint cycles a greedy search finds in a graph of at most 16 nodes, each
/// node's out-edges a bit mask (self-loops count as cycles of one).
int DisjointCycles(const std::array<uint16_t, 16>& edges, uint16_t nodes);

}  // namespace levels
