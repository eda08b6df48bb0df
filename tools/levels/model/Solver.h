// tools/levels/model/Solver.h
#pragma once
#include <optional>
#include <vector>

#include "tools/levels/model/MoveBound.h"
#include "tools/levels/model/Rules.h"

namespace levels {

struct Solution {
    int optimum = 0;          ///< fewest moves that win
    std::vector<Move> moves;  ///< one winning line of `optimum` moves
    uint64_t nodes = 0;       ///< states expanded, over all depth rounds
    int startBound = 0;       ///< the bound at the start: the first depth searched
};

/// Exact search for the fewest moves that win a level: iterative deepening over move
/// counts with an admissible bound (`MoveBound`), a table of states already reached in
/// fewer moves, and at each state the moves that keep the bound lowest tried first.
/// Returns nothing when no line of at most `maxMoves` moves wins.
class Solver {
public:
    explicit Solver(const Rules& rules) : rules_(rules), bound_(rules) {}

    std::optional<Solution> Solve(int maxMoves);
    /// Stops a search after this many expanded states (0: no limit); `Exhausted` tells.
    void SetNodeBudget(uint64_t nodes) { budget_ = nodes; }
    bool Exhausted() const { return exhausted_; }
    /// The bound on the moves still needed from a state.
    int LowerBound(const PuzzleState& s) const { return bound_(s); }

private:
    struct Search;
    const Rules& rules_;
    MoveBound bound_;
    uint64_t budget_ = 0;
    bool exhausted_ = false;
};

}  // namespace levels
