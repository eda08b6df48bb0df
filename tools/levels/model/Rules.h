// tools/levels/model/Rules.h
#pragma once
#include <string>

#include "tools/levels/model/BoardModel.h"
#include "tools/levels/model/PuzzleState.h"

namespace levels {

/// One move: the player taps a car, then a free cell it can reach.
struct Move {
    int car = 0;
    int dest = 0;  ///< cell id
};

/// What a move leads to.
enum class Outcome { Playing, Won, FailBomb, FailMoveOut };

const char* ToString(Outcome outcome);

/// The board rules over a `BoardModel`: which moves are legal and what a move does.
///  - A car may drive to any free cell it can reach: cells holding a car and closed gates
///    block; the search for a key carrier's first move still sees its gates closed.
///  - The move counts at once. The carrier's key opens its gates (a gate cell opens when any
///    key that names it is taken). Every live bomb counts down; one that goes below 0 fails
///    the level, also on the move that brings its own carrier home.
///  - With no moves left and not every car home at the end of this move, the level fails.
///  - On landing, a car on its own target kills its bomb for good; with every car home the
///    level is won.
class Rules {
public:
    explicit Rules(const BoardModel& board);

    const BoardModel& Board() const { return board_; }
    PuzzleState Start() const;

    bool IsHome(const PuzzleState& s, int car) const {
        return s.cell[static_cast<size_t>(car)] == board_.Target(car);
    }
    bool AllHome(const PuzzleState& s) const;
    /// Cells holding a car, and cells with a gate still closed.
    CellMask Occupied(const PuzzleState& s) const;
    CellMask ClosedGates(const PuzzleState& s) const;
    /// The cells `car` may be sent to now.
    CellMask Destinations(const PuzzleState& s, int car) const;
    /// Whether the bomb is still live (its carrier has not been home).
    bool BombLive(const PuzzleState& s, int bomb) const;

    /// Applies a legal move made after `movesUsed` earlier moves.
    Outcome Apply(PuzzleState& s, Move m, int movesUsed) const;

private:
    const BoardModel& board_;
    uint16_t keyCarriers_ = 0, bombCarriers_ = 0;
};

}  // namespace levels
