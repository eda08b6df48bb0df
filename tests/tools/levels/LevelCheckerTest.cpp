// tests/tools/levels/LevelCheckerTest.cpp
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <unordered_set>

#include "tests/tools/levels/LevelFixture.h"
#include "tools/levels/model/LevelChecker.h"
#include "tools/levels/model/LevelValidator.h"

namespace levels {
namespace {

using test::AddCar;
using test::Draw;

// The smallest valid level the tests below bend: two rows by three columns, where each car can
// reach its own site in one move, so the optimum is 2 of the 5 moves allowed. Cells (0, 1) and (1,
// 2) hold neither a car nor a target.
LevelJsonData TwoCars() {
    auto l = Draw({"...", "PP."}, 5);
    AddCar(l, {0, 0}, {1, 0});
    AddCar(l, {0, 2}, {1, 1});
    return l;
}

TEST(LevelValidatorTest, ValidRecordPasses) {
    EXPECT_TRUE(Validate(TwoCars()).empty());
}

// Each case breaks a fresh copy of the valid record, and its message must be the first one
// reported. A case therefore has to keep the rest of the record consistent, or another rule could
// answer first.
TEST(LevelValidatorTest, EachBrokenRuleIsRefusedWithItsMessage) {
    struct Case {
        const char* expected;
        std::function<void(LevelJsonData&)> breakIt;
    };
    const Case cases[] = {
        {"starts outside the grid",
         [](auto& l) {
             l.people[0].initialPos = {2, 0};
         }},
        {"target outside the grid",
         [](auto& l) {
             l.people[0].targetPos = {0, -1};
         }},
        {"both start on",
         [](auto& l) {
             l.people[1].initialPos = {0, 0};
         }},
        {"share the target",
         [](auto& l) {
             l.people[1].targetPos = {1, 0};
         }},
        {"not a parking site",
         [](auto& l) {
             l.people[1].targetPos = {1, 2};
         }},
        {"no car away from its target",
         [](auto& l) {
             // Both cars must be put home here, since one car still away from its target is enough
             // for a valid level.
             l.people[0].initialPos = l.people[0].targetPos;
             l.people[1].initialPos = l.people[1].targetPos;
         }},
        {"more than 100",
         [](auto& l) {
             l.gridNumRows = 11;
             l.gridNumColumns = 10;
             // 11 * 10 = 110 cells is over the limit of 100. The grid and both name lists are
             // resized to match, so that only the size rule is broken.
             l.grid.assign(110, 1);
             l.rowNames.resize(11);
             l.colNames.resize(10);
         }},
        {"grid has 5 values", [](auto& l) { l.grid.pop_back(); }},
        {"rowNames has 3 entries", [](auto& l) { l.rowNames.push_back("3"); }},
        {"colNames has 2 entries", [](auto& l) { l.colNames.pop_back(); }},
        {"has no cells", [](auto& l) { l.gridNumColumns = 0; }},
        {"bomb 0 at (1, 2) is on no car",
         [](auto& l) {
             l.bombs.push_back({{1, 2}, 3});
         }},
        {"key 0 at (1, 2) is on no car",
         [](auto& l) {
             l.obstacles.push_back({{}, {1, 2}});
         }},
        {"gate outside the grid",
         [](auto& l) {
             // The key lies on car 0 at (0, 0), which leaves the gate cell as the only fault.
             l.obstacles.push_back({{{5, 5}}, {0, 0}});
         }},
        {"bombs 0 and 1 are on one car",
         [](auto& l) {
             l.bombs = {{{0, 0}, 3}, {{0, 0}, 4}};
         }},
        {"keys 0 and 1 are on one car",
         [](auto& l) {
             l.obstacles = {{{}, {0, 0}}, {{}, {0, 0}}};
         }},
    };
    for (const Case& c : cases) {
        LevelJsonData l = TwoCars();
        c.breakIt(l);
        const auto errors = Validate(l);
        // The assertion has to stop the test here, because the next line reads errors[0].
        ASSERT_FALSE(errors.empty()) << c.expected;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        EXPECT_FALSE(CheckLevel(l).ok()) << c.expected;
    }
}

/// Plain breadth-first search over the rules, without bounds or pruning: the reference the
/// solver's optimum must match.
int BreadthFirstOptimum(const LevelJsonData& l, int maxMoves) {
    const BoardModel b(l);
    const Rules rules(b);
    std::vector<PuzzleState> layer{rules.Start()};
    // States are told apart without the number of moves made. That is enough because the search
    // goes layer by layer: a state is first met after the fewest moves, and meeting it later
    // leaves no more room under a fuse or the move limit.
    std::unordered_set<PuzzleState, PuzzleStateHash> seen{layer[0]};
    for (int moves = 0; moves < maxMoves && !layer.empty(); ++moves) {
        std::vector<PuzzleState> next;
        for (const PuzzleState& s : layer) {
            for (int c = 0; c < b.CarCount(); ++c) {
                // Clearing the lowest set bit each time visits every destination once: 0b1010
                // gives cell 1, then 0b1000 gives cell 3, then the mask is empty.
                for (CellMask d = rules.Destinations(s, c); d; d &= d - 1) {
                    // Apply changes the state it is given, so each move is tried on a copy.
                    PuzzleState t = s;
                    const Outcome o = rules.Apply(t, {c, Lowest(d)}, moves);
                    // All states of a layer are the same number of moves from the start, so the
                    // first win found is a shortest one.
                    if (o == Outcome::Won) return moves + 1;
                    // States in which the level has failed are dropped here, as nothing can follow
                    // them.
                    if (o == Outcome::Playing && seen.insert(t).second) next.push_back(t);
                }
            }
        }
        layer = std::move(next);
    }
    return -1;
}

TEST(LevelCheckerTest, OptimumMatchesPlainBreadthFirstSearch) {
    // The fixed seed repeats the same numbers on each run, though std::shuffle may order the cells
    // differently under another standard library.
    std::mt19937 rng(7);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int solvedWithBombs = 0, solvedWithKeys = 0;
    for (int round = 0; round < 60; ++round) {
        const int rows = 2 + pick(2), cols = 3 + pick(2);
        // Draw supplies a single row with its column names; the lines below then set the real row
        // count, the grid and the row names to match.
        LevelJsonData l = Draw({std::string(static_cast<size_t>(cols), '.')}, 0);
        l.gridNumRows = rows;
        l.grid.assign(static_cast<size_t>(rows * cols), 0);
        l.rowNames.resize(static_cast<size_t>(rows), "r");
        std::vector<int> cells(static_cast<size_t>(rows * cols));
        std::iota(cells.begin(), cells.end(), 0);
        std::shuffle(cells.begin(), cells.end(), rng);
        const int cars = 2 + pick(2);
        // Turns the k-th shuffled cell id into a position. Ids run down the columns, so with 2
        // rows id 5 is row 5 % 2 = 1, column 5 / 2 = 2.
        auto at = [&](int k) {
            return GridPos{cells[static_cast<size_t>(k)] % rows, cells[static_cast<size_t>(k)] / rows};
        };
        // The first `cars` shuffled cells become targets and the next `cars` become starts. At
        // most 2 * 3 = 6 cells are used and the smallest board has 2 * 3 = 6, so they are all
        // different.
        for (int c = 0; c < cars; ++c) {
            l.grid[static_cast<size_t>(cells[static_cast<size_t>(c)])] = 1;
            l.people.push_back({at(cars + c), at(c)});
        }
        if (pick(3) == 0) l.people[1].initialPos = at(1);  // parked from the start
        // The gate takes the first cell after the targets and starts. Three cars on a board of 6
        // cells leave no such cell, hence the size test before it.
        if (2 * cars < rows * cols && pick(2) == 0)
            l.obstacles.push_back({{at(2 * cars)}, l.people[0].initialPos});
        if (pick(2) == 0)
            l.bombs.push_back({l.people[static_cast<size_t>(pick(cars))].initialPos, 1 + pick(4)});
        if (!Validate(l).empty()) continue;
        // Must equal the depth given to the reference search; otherwise one side could find a win
        // the other is not allowed to look for.
        l.moveCount = 8;
        const int reference = BreadthFirstOptimum(l, 8);
        const auto report = CheckLevel(l);
        // A level without a solution counts as -1 on both sides, so the two searches must also
        // agree on what cannot be solved.
        EXPECT_EQ(report.solution ? report.solution->optimum : -1, reference) << "round " << round;
        if (report.solution) {
            solvedWithBombs += !l.bombs.empty();
            solvedWithKeys += !l.obstacles.empty();
            // An equal move count does not show that the moves are legal, so the plan itself is
            // replayed as a guide.
            EXPECT_TRUE(ReplayGuide(l, GuideFromMoves(BoardModel(l), report.solution->moves)).empty());
        }
    }
    // The sample must exercise both mechanics, or the comparison shows little.
    EXPECT_GT(solvedWithBombs, 3);
    EXPECT_GT(solvedWithKeys, 3);
}

TEST(LevelCheckerTest, MoveCountBelowTheOptimumIsRefused) {
    auto l = TwoCars();
    // Two cars away from home need at least two moves, so 2 is the tightest limit that passes and
    // 1 the first that fails.
    l.moveCount = 2;
    EXPECT_TRUE(CheckLevel(l).ok());
    l.moveCount = 1;
    const auto report = CheckLevel(l);
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.errors[0], "not solvable within 1 moves");
}

TEST(LevelCheckerTest, BombForcesItsCarrierFirst) {
    // Both cars can drive straight home; the bomb of car 1 leaves no move to spare.
    auto l = TwoCars();
    // With a fuse of 1 the carrier has to be home on move 1. If car 0 went first, car 1 would get
    // home on move 2, one too late.
    l.bombs.push_back({{0, 2}, 1});
    const auto report = CheckLevel(l);
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(report.solution->moves.size(), 2u);
    EXPECT_EQ(report.solution->moves[0].car, 1);
}

TEST(LevelCheckerTest, GuideStepsMustBeLegalAndWin) {
    const auto l = TwoCars();
    const BoardModel b(l);
    const auto solution = CheckLevel(l).solution;
    ASSERT_TRUE(solution);
    const auto steps = GuideFromMoves(b, solution->moves);
    // Each move becomes two steps, first the cell of the car and then its destination, so two
    // moves give four steps.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(ReplayGuide(l, steps).empty());
    EXPECT_TRUE(ParseGuide(nlohmann::json::parse(ToJson(steps).dump()), "g").size() == 4);

    auto short_ = steps;
    // Keeps just the first move, which is legal but leaves the other car away from its target.
    short_.resize(2);
    EXPECT_EQ(ReplayGuide(l, short_), std::vector<std::string>{"the steps end before the level is won"});
    auto noCar = steps;
    // No car starts on (1, 2), so the very first step has nothing to pick up.
    noCar[0].GroupId = {1, 2};
    EXPECT_NE(ReplayGuide(l, noCar)[0].find("no car stands"), std::string::npos);
    auto blocked = steps;
    blocked[1].GroupId = {0, 1};
    blocked[0].GroupId = {0, 0};
    blocked[2].GroupId = {0, 2};
    blocked[3].GroupId = {0, 0};  // car 1 cannot pass the car now on (0, 1)
    EXPECT_FALSE(ReplayGuide(l, blocked).empty());
}

TEST(LevelJsonDataTest, RecordsKeepTheirFieldNamesAndCellObjects) {
    auto l = TwoCars();
    l.bombs.push_back({{0, 2}, 4});
    l.obstacles.push_back({{{1, 2}}, {0, 0}});
    const auto j = ToJson(LevelConfigData{{l}});
    const std::string text = j.dump();
    EXPECT_NE(text.find(R"("people":[{"initialPos":{"x":0,"y":0},"targetPos":{"x":1,"y":0}})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("bombs":[{"Pos":{"x":0,"y":2},"BombTimes":4}])"), std::string::npos);
    EXPECT_NE(text.find(R"("obstacles":[{"ObstaclePos":[{"x":1,"y":2}],"KeyPos":{"x":0,"y":0}}])"),
              std::string::npos);
    EXPECT_NE(text.find(R"("idCache":{},"UnionKeyCache":{})"), std::string::npos);
    const auto back = ParseLevelSet(nlohmann::json::parse(text));
    ASSERT_EQ(back.levelData.size(), 1u);
    // Comparing the two records as JSON covers every field that is written out.
    EXPECT_EQ(ToJson(back.levelData[0]), ToJson(l));

    auto bad = nlohmann::json::parse(text);
    // The error must give the full path to the damaged cell, with list indexes, so that it can be
    // found in a large level set.
    bad["levelData"][0]["people"][1]["targetPos"].erase("y");
    try {
        ParseLevelSet(bad);
        FAIL();
    } catch (const LevelFormatError& e) {
        EXPECT_STREQ(e.what(), "$.levelData[0].people[1].targetPos: missing \"y\"");
    }
    // Records without bombs or keys are read as having none.
    auto bare = nlohmann::json::parse(text);
    bare["levelData"][0].erase("bombs");
    bare["levelData"][0].erase("obstacles");
    EXPECT_TRUE(ParseLevelSet(bare).levelData[0].bombs.empty());
}

}  // namespace
}  // namespace levels
