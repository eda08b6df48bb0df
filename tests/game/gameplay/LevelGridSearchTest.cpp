// tests/game/gameplay/LevelGridSearchTest.cpp
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/LevelGridSearch.h"
#include "game/gameplay/LevelJsonData.h"

namespace game {
namespace {

using Status = LevelGridSearch::GridStatus;
using Path = std::vector<Vector2Int>;

/// A board from a picture, one string per row: '.' free, 'P' parking site, 'C' car on a
/// plain cell.
LevelJsonData Board(const std::vector<std::string>& rows) {
    LevelJsonData level;
    level.gridNumRows = static_cast<int>(rows.size());
    level.gridNumColumns = static_cast<int>(rows[0].size());
    level.grid.assign(rows.size() * rows[0].size(), 0);
    for (int x = 0; x < level.gridNumRows; ++x)
        for (int y = 0; y < level.gridNumColumns; ++y) {
            char c = rows[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (c == 'P') level.grid[static_cast<size_t>(level.CellId({x, y}))] = 1;
            if (c == 'C') level.people.push_back({{x, y}, {x, y}});
        }
    return level;
}

class LevelGridSearchTest : public ::testing::Test {
protected:
    void SetUp() override { search.Init(LevelGridSearch::kPoolCount); }
    Path Find(Vector2Int from, Vector2Int to) {
        search.FindPath(from, to);
        return search.Path;
    }
    LevelGridSearch search;
};

TEST_F(LevelGridSearchTest, OneStepPathIsEndThenStart) {
    search.Build(Board({"...", "...", "..."}));
    EXPECT_EQ(Find({1, 1}, {1, 2}), (Path{{1, 2}, {1, 1}}));
}

TEST_F(LevelGridSearchTest, StartEqualToEndGivesNoPath) {
    search.Build(Board({"...", "..."}));
    EXPECT_TRUE(Find({1, 1}, {1, 1}).empty());
    EXPECT_FALSE(search.isFinding);
}

TEST_F(LevelGridSearchTest, PathRunsEndFirstAndIsShortest) {
    search.Build(Board({"....", ".CC.", "...."}));
    Path p = Find({1, 0}, {1, 3});
    ASSERT_EQ(p.size(), 6u);  // two rows round the cars: 5 steps
    EXPECT_EQ(p.front(), (Vector2Int{1, 3}));
    EXPECT_EQ(p.back(), (Vector2Int{1, 0}));
    for (size_t i = 1; i < p.size(); ++i)
        EXPECT_EQ(std::abs(p[i].x - p[i - 1].x) + std::abs(p[i].y - p[i - 1].y), 1) << i;
}

// Among equal F the cell opened first (neighbour order up, right, down, left) wins, so on
// an open board the way goes right before it goes down.
TEST_F(LevelGridSearchTest, TieBreakFollowsNeighbourOrder) {
    search.Build(Board({"...", "...", "..."}));
    EXPECT_EQ(Find({0, 0}, {1, 1}), (Path{{1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(Find({2, 2}, {1, 1}), (Path{{1, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Find({0, 2}, {1, 1}), (Path{{1, 1}, {1, 2}, {0, 2}}));
}

// A site at (1, 1) is closed on its row + 1 side, both ways.
TEST_F(LevelGridSearchTest, ParkingSiteClosedOnRowPlusOneSide) {
    struct Case {
        Vector2Int from, to;
        size_t cells;  // 0: no way
    } cases[] = {
        {{2, 1}, {1, 1}, 4},  // entering from row + 1 goes round through a side: 3 steps
        {{1, 1}, {2, 1}, 4},  // leaving towards row + 1 goes round as well
        {{0, 1}, {1, 1}, 2},  // the other three sides work
        {{1, 0}, {1, 1}, 2},
        {{1, 2}, {1, 1}, 2},
        {{1, 1}, {0, 1}, 2},
    };
    search.Build(Board({"...", ".P.", "..."}));
    for (const Case& c : cases) EXPECT_EQ(Find(c.from, c.to).size(), c.cells) << c.from.ToString() << c.to.ToString();

    // With the sides walled by cars the closed side is the only way left: none.
    search.Build(Board({".C.", "CPC", "..."}));
    EXPECT_TRUE(Find({2, 1}, {1, 1}).empty());
    EXPECT_TRUE(Find({1, 1}, {2, 1}).empty());
    EXPECT_EQ(Find({1, 1}, {0, 1}).size(), 0u);  // (0, 1) holds a car
}

TEST_F(LevelGridSearchTest, ColumnMajorLayoutOnNonSquareGrid) {
    LevelJsonData level = Board({"....", "....", "...."});  // 3 rows, 4 columns
    level.grid[static_cast<size_t>(2 + 1 * 3)] = 1;          // row 2, column 1
    search.Build(level);
    EXPECT_EQ(search.Width(), 3);
    EXPECT_EQ(search.Height(), 4);
    const LevelGridSearch::GridData* cell = search.GetGrid({2, 1});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->id, 5);
    EXPECT_TRUE(cell->isSite);
    EXPECT_EQ(cell->GridParams, (std::array<uint8_t, 4>{1, 1, 0, 1}));
    EXPECT_FALSE(search.GetGrid({1, 2})->isSite);  // the transposed cell
    EXPECT_EQ(search.GetGrid({0, 3})->id, 9);
    EXPECT_EQ(search.GetGrid({3, 0}), nullptr);  // row 3 does not exist
    EXPECT_EQ(Find({0, 0}, {2, 3}).size(), 6u);
}

TEST_F(LevelGridSearchTest, BlockedDestinationsGiveNoPath) {
    search.Build(Board({"...", ".C.", "..."}));
    EXPECT_TRUE(Find({0, 0}, {1, 1}).empty());  // a car
    search.SetGridStatus({2, 2}, Status::MovingTarget);
    EXPECT_TRUE(Find({0, 0}, {2, 2}).empty());  // reserved by a moving car
    search.GetGrid({0, 2})->isObstacle = true;
    EXPECT_TRUE(Find({0, 0}, {0, 2}).empty());  // a closed gate
    EXPECT_TRUE(Find({0, 0}, {3, 0}).empty());  // outside
    EXPECT_TRUE(Find({0, 0}, {-1, 0}).empty());
}

TEST_F(LevelGridSearchTest, ReservedCellBlocksPath) {
    search.Build(Board({"...", "...", "..."}));
    for (int y = 0; y < 3; ++y) search.SetGridStatus({1, y}, y == 1 ? Status::MovingTarget : Status::Fill);
    EXPECT_TRUE(Find({0, 0}, {2, 0}).empty());
    search.SetGridStatus({1, 1}, Status::None);
    EXPECT_EQ(Find({0, 0}, {2, 0}).size(), 5u);
}

TEST_F(LevelGridSearchTest, GateClosedThenOpen) {
    search.Build(Board({"...", "CCC", "..."}));
    search.SetGridStatus({1, 1}, Status::None);
    search.GetGrid({1, 1})->isObstacle = true;
    EXPECT_TRUE(Find({0, 1}, {2, 1}).empty());
    search.GetGrid({1, 1})->isObstacle = false;
    EXPECT_EQ(Find({0, 1}, {2, 1}), (Path{{2, 1}, {1, 1}, {0, 1}}));
}

TEST_F(LevelGridSearchTest, StartCellMayHoldTheMovingCar) {
    search.Build(Board({"C.."}));
    EXPECT_EQ(Find({0, 0}, {0, 2}).size(), 3u);
}

TEST_F(LevelGridSearchTest, BuildMarksCarsAndEmptyPeopleLeavesNoFill) {
    LevelJsonData level = Board({"..", ".."});
    level.people.push_back({{1, 0}, {0, 0}});
    level.people.push_back({{5, 5}, {0, 0}});  // outside: left out, no crash
    search.Build(level);
    EXPECT_EQ(search.GetGridStatus({1, 0}), Status::Fill);
    EXPECT_EQ(search.GetGridStatus({0, 0}), Status::None);
    EXPECT_EQ(search.GetGridStatus({5, 5}), Status::Fill);  // outside reads as blocked

    search.Build(Board({"..", ".."}));
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(search.GetGridStatus({x, y}), Status::None);
}

TEST_F(LevelGridSearchTest, SetAgentWithNoneFreesTheCell) {
    search.Build(Board({"C."}));
    search.SetAgent({0, 0}, nullptr);
    EXPECT_EQ(search.GetGridStatus({0, 0}), Status::None);
}

TEST_F(LevelGridSearchTest, CellsReturnToThePoolAndLargeBoardsGrowIt) {
    search.Build(Board({"...", "..."}));
    EXPECT_EQ(search.PoolLeft(), 94);
    search.Clear();
    EXPECT_EQ(search.PoolLeft(), 100);
    LevelJsonData big;
    big.gridNumRows = 11;
    big.gridNumColumns = 10;
    big.grid.assign(110, 0);
    search.Build(big);  // 110 cells: more than the pool holds
    EXPECT_EQ(search.GetGrid({10, 9})->id, 109);
    EXPECT_EQ(Find({0, 0}, {10, 9}).size(), 20u);
    search.Build(Board({"."}));  // rebuilding returns the previous board's cells first
    EXPECT_EQ(search.PoolLeft(), 109);
}

// A way longer than 200 cells exists only on boards past the pool's size; a 1 x 250
// corridor shows the cap.
TEST_F(LevelGridSearchTest, PathIsCappedAt200Entries) {
    LevelJsonData corridor;
    corridor.gridNumRows = 1;
    corridor.gridNumColumns = 250;
    corridor.grid.assign(250, 0);
    search.Build(corridor);
    EXPECT_EQ(Find({0, 0}, {0, 249}).size(), LevelGridSearch::kMaxPath);
    EXPECT_EQ(search.Path.front(), (Vector2Int{0, 249}));
}

TEST_F(LevelGridSearchTest, ResultKeptUntilNextSearch) {
    search.Build(Board({"..."}));
    Find({0, 0}, {0, 2});
    search.SetGridStatus({0, 1}, Status::Fill);
    EXPECT_EQ(search.Path.size(), 3u);
    EXPECT_TRUE(Find({0, 0}, {0, 2}).empty());
}

}  // namespace
}  // namespace game
