// tools/levels/model/Solver.h
#pragma once
#include <optional>
#include <vector>

#include "tools/levels/model/Rules.h"

namespace levels {

struct Solution {
    int optimum = 0;          ///< fewest moves that win
    std::vector<Move> moves;  ///< one winning line of `optimum` moves
    uint64_t nodes = 0;       ///< states expanded, over all depth rounds
};

/// Exact search for the fewest moves that win a level: iterative deepening over move
/// counts with an admissible bound (a move brings at most one car home; a parked car that
/// walls another car off must leave and come back) and a table of states already reached
/// in fewer moves. Returns nothing when no line of at most `maxMoves` moves wins.
class Solver {
public:
    explicit Solver(const Rules& rules) : rules_(rules) {}

    std::optional<Solution> Solve(int maxMoves);
    /// Stops a search after this many expanded states (0: no limit); `Exhausted` tells.
    void SetNodeBudget(uint64_t nodes) { budget_ = nodes; }
    bool Exhausted() const { return exhausted_; }
    /// The bound on the moves still needed from a state.
    int LowerBound(const PuzzleState& s) const;

private:
    struct Search;
    const Rules& rules_;
    uint64_t budget_ = 0;
    bool exhausted_ = false;
};

}  // namespace levels
