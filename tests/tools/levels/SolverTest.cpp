// tests/tools/levels/SolverTest.cpp
// The solver's plans on small levels whose answers are worked out by hand, and its bound
// held against plain breadth-first search on many small random boards.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "tests/tools/levels/LevelFixture.h"
#include "tools/levels/model/LevelChecker.h"
#include "tools/levels/model/MoveBound.h"
#include "tools/levels/model/Solver.h"

namespace levels {
namespace {

using test::AddCar;
using test::Draw;

struct Plan {
    int optimum = -1;
    std::vector<Move> moves;
    int startBound = -1;
};

Plan Solve(const LevelJsonData& l) {
    const BoardModel b(l);
    const Rules rules(b);
    Solver solver(rules);
    Plan p;
    p.startBound = solver.LowerBound(rules.Start());
    if (auto s = solver.Solve(b.MoveLimit())) p.optimum = s->optimum, p.moves = s->moves;
    return p;
}

int Id(const LevelJsonData& l, GridPos p) {
    return p.x + p.y * l.gridNumRows;
}

TEST(SolverPlanTest, ACarParkedInTheWayLeavesAndComesBack) {
    // Site (0, 0) opens only towards (0, 1), where car 1 is parked at home: car 1 steps out,
    // car 0 drives home through its site, car 1 drives back. (A bound that assumed leaving
    // home always costs two more moves than it needs once answered 5 here.)
    auto l = Draw({"PP..", "...."});
    AddCar(l, {0, 3}, {0, 0});
    AddCar(l, {0, 1}, {0, 1});
    const Plan p = Solve(l);
    EXPECT_EQ(p.startBound, 3);
    ASSERT_EQ(p.optimum, 3);
    EXPECT_EQ(p.moves[0].car, 1);
    EXPECT_NE(p.moves[0].dest, Id(l, {0, 2})) << "parked in car 0's way again";
    EXPECT_EQ(p.moves[1].car, 0);
    EXPECT_EQ(p.moves[1].dest, Id(l, {0, 0}));
    EXPECT_EQ(p.moves[2].car, 1);
    EXPECT_EQ(p.moves[2].dest, Id(l, {0, 1}));
}

TEST(SolverPlanTest, TwoCarsOnEachOthersTargetsNeedOneMoveAside) {
    auto l = Draw({"...", "...", "PP."});
    AddCar(l, {2, 0}, {2, 1});
    AddCar(l, {2, 1}, {2, 0});
    const Plan p = Solve(l);
    EXPECT_EQ(p.startBound, 3);
    ASSERT_EQ(p.optimum, 3);
    const int first = p.moves[0].car;
    EXPECT_NE(p.moves[0].dest, Id(l, l.people[static_cast<size_t>(first)].targetPos));
    EXPECT_EQ(p.moves[1].car, 1 - first) << "the other car drives home while the way is free";
    EXPECT_EQ(p.moves[2].car, first);
}

TEST(SolverPlanTest, ASwapBehindAClosedSideNeedsTwoMovesAside) {
    // Sites (0, 0) and (0, 1) open only along row 0: car 0 cannot go home before car 1 has
    // left (0, 1), nor let car 1 in through (0, 1) while parked there, so it steps out of
    // the row first; the bound sees one move aside, the search proves the second.
    auto l = Draw({"PP..", "...."});
    AddCar(l, {0, 0}, {0, 1});
    AddCar(l, {0, 1}, {0, 0});
    const Plan p = Solve(l);
    EXPECT_EQ(p.startBound, 3);
    ASSERT_EQ(p.optimum, 4);
    EXPECT_EQ(p.moves[0].car, 1);
    EXPECT_EQ(p.moves[1].car, 0);
    EXPECT_EQ(p.moves[2].car, 1);
    EXPECT_EQ(p.moves[2].dest, Id(l, {0, 0}));
    EXPECT_EQ(p.moves[3].car, 0);
}

TEST(SolverPlanTest, ACarOnAnothersTargetGoesFirst) {
    auto l = Draw({"...", "PP."});
    AddCar(l, {0, 0}, {1, 0});
    AddCar(l, {1, 0}, {1, 1});
    const Plan p = Solve(l);
    ASSERT_EQ(p.optimum, 2);
    EXPECT_EQ(p.moves[0].car, 1);
    EXPECT_EQ(p.moves[1].car, 0);
    EXPECT_FALSE(WinsInListedOrder(l));
}

TEST(SolverPlanTest, TheKeyCarrierOpensTheGateBeforeTheCarBehindIt) {
    // The key rides on car 0 (the first car added); the gate column walls car 1 off from (2, 3).
    auto l = Draw({".#..", ".#..", ".#PP"});
    AddCar(l, {0, 3}, {2, 2});
    AddCar(l, {1, 0}, {2, 3});
    std::swap(l.people[0], l.people[1]);  // listed order: the waiting car first
    const Plan p = Solve(l);
    EXPECT_EQ(p.startBound, 2);
    ASSERT_EQ(p.optimum, 2);
    EXPECT_EQ(p.moves[0].car, 1);
    EXPECT_EQ(p.moves[0].dest, Id(l, {2, 2}));
    EXPECT_EQ(p.moves[1].car, 0);
    EXPECT_FALSE(WinsInListedOrder(l));
}

TEST(SolverPlanTest, AKeyCarrierBehindItsOwnGateMovesOnceToOpenIt) {
    // The carrier's first move is searched with its gates shut, so it cannot reach (1, 2) yet.
    auto l = Draw({".#.", ".#P"});
    AddCar(l, {0, 0}, {1, 2});
    const Plan p = Solve(l);
    EXPECT_EQ(p.startBound, 2);
    ASSERT_EQ(p.optimum, 2);
    EXPECT_EQ(p.moves[0].dest, Id(l, {1, 0}));
    EXPECT_EQ(p.moves[1].dest, Id(l, {1, 2}));
}

TEST(SolverPlanTest, ABombCarrierWaitsOnlyAsLongAsItsFuse) {
    // Car 1 carries the bomb; its target (1, 0) is held by car 0, which must leave first.
    struct Case {
        int fuse, optimum;
    };
    for (const Case c : {Case{2, 2}, Case{1, -1}}) {
        auto l = Draw({"...", "PPP"});
        AddCar(l, {1, 0}, {1, 2});
        AddCar(l, {0, 2}, {1, 0});
        l.bombs.push_back({{0, 2}, c.fuse});
        const Plan p = Solve(l);
        EXPECT_EQ(p.optimum, c.optimum) << "fuse " << c.fuse;
        if (p.optimum == 2) {
            EXPECT_EQ(p.moves[0].car, 0);
            EXPECT_EQ(p.moves[1].car, 1);
        }
    }
}

TEST(DisjointCyclesTest, CountsCyclesThatShareNoCar) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> edges;
        int cycles;
    };
    const Case cases[] = {
        {"no edges", {}, 0},
        {"a path", {{0, 1}, {1, 2}}, 0},
        {"a car waiting for itself", {{3, 3}}, 1},
        {"a swap", {{0, 1}, {1, 0}}, 1},
        {"a ring of three", {{0, 1}, {1, 2}, {2, 0}}, 1},
        {"two swaps", {{0, 1}, {1, 0}, {2, 3}, {3, 2}}, 2},
        {"two rings through one car", {{0, 1}, {1, 0}, {1, 2}, {2, 1}}, 1},
        {"a swap and a ring beside it", {{0, 1}, {1, 0}, {2, 3}, {3, 4}, {4, 2}, {4, 0}}, 2},
        {"a self loop inside a swap", {{0, 0}, {0, 1}, {1, 0}}, 1},
    };
    for (const Case& c : cases) {
        std::array<uint16_t, 16> edges{};
        for (auto [from, to] : c.edges) edges[static_cast<size_t>(from)] |= static_cast<uint16_t>(1u << to);
        EXPECT_EQ(DisjointCycles(edges, 0x1f), c.cycles) << c.name;
    }
}

/// Fewest moves from `s` that win, by plain breadth-first search (levels without bombs or a
/// move limit, so the moves already used do not matter); -1 beyond `maxMoves`.
int Distance(const Rules& rules, const PuzzleState& from, int maxMoves) {
    if (rules.AllHome(from)) return 0;
    const BoardModel& b = rules.Board();
    std::vector<PuzzleState> layer{from};
    std::unordered_map<PuzzleState, int, PuzzleStateHash> seen{{from, 0}};
    for (int moves = 0; moves < maxMoves && !layer.empty(); ++moves) {
        std::vector<PuzzleState> next;
        for (const PuzzleState& s : layer)
            for (int c = 0; c < b.CarCount(); ++c)
                for (CellMask d = rules.Destinations(s, c); d; d &= d - 1) {
                    PuzzleState t = s;
                    if (rules.Apply(t, {c, Lowest(d)}, 0) == Outcome::Won) return moves + 1;
                    if (seen.emplace(t, moves + 1).second) next.push_back(t);
                }
        layer = std::move(next);
    }
    return -1;
}

TEST(MoveBoundTest, NeverAsksForMoreMovesThanTheBoardNeeds) {
    // Small crowded boards where cars stand on each other's targets, park in the way, and
    // carry keys: at states met along the way the bound is at most the true distance, and
    // the bounds of moves aside worked out together equal those of each state alone.
    std::mt19937 rng(11);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int checked = 0, tight = 0, withCycles = 0;
    for (int round = 0; round < 80; ++round) {
        const int rows = 2 + pick(2), cols = 3 + pick(2), cells = rows * cols;
        LevelJsonData l = Draw({std::string(static_cast<size_t>(cols), '.')}, 0);
        l.gridNumRows = rows;
        l.grid.assign(static_cast<size_t>(cells), 0);
        l.rowNames.resize(static_cast<size_t>(rows), "r");
        std::vector<int> order(static_cast<size_t>(cells));
        for (int i = 0; i < cells; ++i) order[static_cast<size_t>(i)] = i;
        std::shuffle(order.begin(), order.end(), rng);
        const int cars = 2 + pick(3);
        auto at = [&](int id) { return GridPos{id % rows, id / rows}; };
        std::vector<int> starts(order.begin(), order.begin() + cars);
        std::shuffle(starts.begin(), starts.end(), rng);
        for (int c = 0; c < cars; ++c) {
            // Targets among the first cells; starts drawn from the same cells and a few
            // beyond them, so cars often stand on one another's targets.
            const int start = pick(3) == 0 ? order[static_cast<size_t>((cars + c) % cells)]
                                           : starts[static_cast<size_t>(c)];
            l.grid[static_cast<size_t>(order[static_cast<size_t>(c)])] = 1;
            l.people.push_back({at(start), at(order[static_cast<size_t>(c)])});
        }
        if (pick(2) == 0 && 2 * cars + 1 < cells)
            l.obstacles.push_back({{at(order[static_cast<size_t>(2 * cars)])}, l.people[0].initialPos});
        if (!Validate(l).empty()) continue;
        const BoardModel b(l);
        const Rules rules(b);
        const MoveBound bound(rules);
        // The states a few random legal moves away from the start.
        PuzzleState s = rules.Start();
        for (int step = 0; step < 6 && !rules.AllHome(s); ++step) {
            const int truth = Distance(rules, s, 9);
            const int lb = bound(s);
            if (truth >= 0) {
                EXPECT_LE(lb, truth) << "round " << round << " step " << step;
                ++checked;
                tight += lb == truth;
                withCycles += lb > [&] {
                    int away = 0;
                    for (int c = 0; c < cars; ++c) away += !rules.IsHome(s, c);
                    return away;
                }();
            }
            std::vector<Move> moves;
            for (int c = 0; c < cars; ++c) {
                const CellMask dests = rules.Destinations(s, c);
                for (CellMask d = dests; d; d &= d - 1) moves.push_back({c, Lowest(d)});
                if (rules.IsHome(s, c)) continue;
                std::array<int, kMaxCells> aside{};
                bound.AsideBounds(s, c, dests, aside);
                for (CellMask d = dests & ~Bit(b.Target(c)); d; d &= d - 1) {
                    PuzzleState t = s;
                    rules.Apply(t, {c, Lowest(d)}, 0);
                    EXPECT_EQ(aside[static_cast<size_t>(Lowest(d))], bound(t)) << "round " << round;
                }
            }
            if (moves.empty()) break;
            rules.Apply(s, moves[static_cast<size_t>(pick(static_cast<int>(moves.size())))], 0);
        }
    }
    // The sample must reach crowded states where the bound adds moves, or it shows little.
    EXPECT_GT(checked, 200);
    EXPECT_GT(withCycles, 20);
    EXPECT_GT(tight, checked / 2);
}

}  // namespace
}  // namespace levels
