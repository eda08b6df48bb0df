// tools/levels/model/Solver.cpp
#include "tools/levels/model/Solver.h"

#include <algorithm>
#include <unordered_map>

namespace levels {

struct Solver::Search {
    /// A move that keeps the state within the depth, with the bound of where it leads.
    struct Step {
        PuzzleState next;
        Move move;
        int bound = 0;
    };

    const Rules& rules;
    const MoveBound& bound;
    int depth = 0;        ///< the most moves a line may take in this round
    uint64_t budget = 0;  ///< 0: no limit
    uint64_t nodes = 0;
    std::unordered_map<PuzzleState, uint8_t, PuzzleStateHash> seen;  ///< state -> fewest moves to it
    std::vector<std::vector<Step>> steps;                            ///< per depth, reused
    std::vector<Move> line;
    std::array<int, kMaxCells> asideBounds{};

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

    /// Keeps a move when its line can still win within the depth.
    bool Keep(const PuzzleState& s, Move m, int moves, int knownBound, std::vector<Step>& next) {
        Step step{s, m, knownBound};
        const Outcome o = rules.Apply(step.next, m, moves);
        if (o == Outcome::Won) {
            line.push_back(m);
            return true;
        }
        if (o != Outcome::Playing) return false;
        if (step.bound < 0) step.bound = bound(step.next);
        if (moves + 1 + step.bound > depth || !BombsInTime(step.next, moves + 1)) return false;
        next.push_back(step);
        return false;
    }

    bool Dfs(const PuzzleState& s, int moves) {
        if (budget != 0 && nodes >= budget) return false;
        ++nodes;
        const BoardModel& board = rules.Board();
        const CellMask occupied = rules.Occupied(s) | rules.ClosedGates(s);
        const int done = moves + 1;
        int away = 0;
        for (int c = 0; c < board.CarCount(); ++c) away += !rules.IsHome(s, c);
        std::vector<Step>& next = steps[static_cast<size_t>(moves)];
        next.clear();
        for (int c = 0; c < board.CarCount(); ++c) {
            const CellMask reach = board.Reachable(s.cell[static_cast<size_t>(c)], occupied);
            const int target = board.Target(c);
            // A state needs at least one move per car away: moves that leave too many cars
            // away for the depth are dropped before their bound is worked out.
            if (rules.IsHome(s, c)) {
                if (done + away + 1 > depth) continue;
                for (CellMask d = reach; d; d &= d - 1)
                    if (Keep(s, {c, Lowest(d)}, moves, -1, next)) return true;
                continue;
            }
            if (Has(reach, target) && Keep(s, {c, target}, moves, -1, next)) return true;
            const CellMask aside = reach & ~Bit(target);
            if (!aside || done + away > depth) continue;
            bound.AsideBounds(s, c, aside, asideBounds);
            for (CellMask d = aside; d; d &= d - 1) {
                const int to = Lowest(d);
                if (done + asideBounds[static_cast<size_t>(to)] > depth) continue;
                if (Keep(s, {c, to}, moves, asideBounds[static_cast<size_t>(to)], next)) return true;
            }
        }
        // The moves that leave the least to do first: they find a line at the tightest depth.
        // Bounds are small numbers, so one pass per value orders them without moving steps.
        for (int b = 0; b <= depth - done; ++b) {
            for (const Step& step : next) {
                if (step.bound != b) continue;
                auto [it, fresh] = seen.try_emplace(step.next, static_cast<uint8_t>(done));
                if (!fresh) {
                    if (it->second <= done) continue;
                    it->second = static_cast<uint8_t>(done);
                }
                line.push_back(step.move);
                if (Dfs(step.next, done)) return true;
                line.pop_back();
            }
        }
        return false;
    }
};

std::optional<Solution> Solver::Solve(int maxMoves) {
    const PuzzleState start = rules_.Start();
    Solution result;
    result.startBound = bound_(start);
    maxMoves = std::min(maxMoves, 250);  // the table keeps move counts in a byte
    exhausted_ = false;
    for (int depth = result.startBound; depth <= maxMoves; ++depth) {
        Search search{rules_, bound_, depth};
        search.budget = budget_ == 0 ? 0 : budget_ > result.nodes ? budget_ - result.nodes : 1;
        search.steps.resize(static_cast<size_t>(depth) + 1);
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
