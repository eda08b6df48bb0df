// tools/levels/model/Solver.cpp
#include "tools/levels/model/Solver.h"

#include <algorithm>
#include <unordered_map>

namespace levels {

int Solver::LowerBound(const PuzzleState& s) const {
    const BoardModel& board = rules_.Board();
    int away = 0;
    CellMask parked = 0;
    for (int c = 0; c < board.CarCount(); ++c) {
        if (rules_.IsHome(s, c))
            parked |= Bit(board.Target(c));
        else
            ++away;
    }
    if (parked == 0) return away;
    // Cars that are home stay put unless moved; a car they wall off from its target (whatever
    // else moves, gates open or not) needs one of them to leave and come back: two more moves.
    for (int c = 0; c < board.CarCount(); ++c) {
        if (rules_.IsHome(s, c)) continue;
        if (!Has(board.Reachable(s.cell[static_cast<size_t>(c)], parked), board.Target(c))) return away + 2;
    }
    return away;
}

struct Solver::Search {
    const Rules& rules;
    const Solver& solver;
    int bound = 0;
    uint64_t nodes = 0;
    std::unordered_map<PuzzleState, uint8_t, PuzzleStateHash> seen;  ///< state -> fewest moves to it
    std::vector<Move> line;

    /// Whether the live bombs can still all be defused in time: the k-th carrier to get home
    /// (by deadline order) does so on move `moves` + k at the earliest.
    bool BombsInTime(const PuzzleState& s, int moves) const {
        const BoardModel& board = rules.Board();
        std::array<int, kMaxCars> deadlines{};
        int n = 0;
        for (size_t b = 0; b < board.Bombs().size(); ++b) {
            if (!rules.BombLive(s, static_cast<int>(b))) continue;
            if (!rules.IsHome(s, board.Bombs()[b].carrier))
                deadlines[static_cast<size_t>(n++)] = board.Bombs()[b].bombTimes;
        }
        std::sort(deadlines.begin(), deadlines.begin() + n);
        for (int k = 0; k < n; ++k)
            if (moves + k + 1 > deadlines[static_cast<size_t>(k)]) return false;
        return true;
    }

    uint64_t budget = 0;  ///< 0: no limit

    bool Dfs(const PuzzleState& s, int moves) {
        if (budget != 0 && nodes >= budget) return false;
        ++nodes;
        const BoardModel& board = rules.Board();
        const int slack = bound - moves - solver.LowerBound(s);
        const CellMask occupied = rules.Occupied(s) | rules.ClosedGates(s);
        // Homing moves first: they are the ones that can win at the tightest bound.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1 && slack < 1) break;
            for (int c = 0; c < board.CarCount(); ++c) {
                const bool home = rules.IsHome(s, c);
                if (pass == 1 && home && slack < 2) continue;  // leaving home costs two moves
                const CellMask reach = board.Reachable(s.cell[static_cast<size_t>(c)], occupied);
                CellMask dests =
                    pass == 0 ? (home ? 0 : reach & Bit(board.Target(c))) : reach & ~Bit(board.Target(c));
                while (dests) {
                    const int d = Lowest(dests);
                    dests &= dests - 1;
                    if (Try(s, {c, d}, moves)) return true;
                }
            }
        }
        return false;
    }

    bool Try(const PuzzleState& from, Move m, int moves) {
        PuzzleState next = from;
        const Outcome o = rules.Apply(next, m, moves);
        if (o == Outcome::Won) {
            line.push_back(m);
            return true;
        }
        if (o != Outcome::Playing) return false;
        const int done = moves + 1;
        if (done + solver.LowerBound(next) > bound || !BombsInTime(next, done)) return false;
        auto [it, fresh] = seen.try_emplace(next, static_cast<uint8_t>(done));
        if (!fresh) {
            if (it->second <= done) return false;
            it->second = static_cast<uint8_t>(done);
        }
        line.push_back(m);
        if (Dfs(next, done)) return true;
        line.pop_back();
        return false;
    }
};

std::optional<Solution> Solver::Solve(int maxMoves) {
    const PuzzleState start = rules_.Start();
    Solution result;
    maxMoves = std::min(maxMoves, 250);  // the table keeps move counts in a byte
    exhausted_ = false;
    for (int bound = LowerBound(start); bound <= maxMoves; ++bound) {
        Search search{rules_, *this, bound, 0, {}, {}};
        search.budget = budget_ == 0 ? 0 : budget_ > result.nodes ? budget_ - result.nodes : 1;
        search.seen.emplace(start, 0);
        const bool won = search.BombsInTime(start, 0) && search.Dfs(start, 0);
        result.nodes += search.nodes;
        if (budget_ != 0 && result.nodes >= budget_ && !won) {
            exhausted_ = true;
            return std::nullopt;
        }
        if (won) {
            result.optimum = static_cast<int>(search.line.size());
            result.moves = std::move(search.line);
            return result;
        }
    }
    return std::nullopt;
}

}  // namespace levels
