// tests/tools/levels/BoardModelTest.cpp
#include <gtest/gtest.h>

#include "tests/tools/levels/LevelFixture.h"
#include "tools/levels/model/BoardModel.h"

namespace levels {
namespace {

using test::AddCar;
using test::Draw;

TEST(BoardModelTest, ParkingSiteIsClosedTowardsRowPlusOneBothWays) {
    auto l = Draw({"..", "P.", ".."});
    AddCar(l, {2, 0}, {1, 0});
    const BoardModel b(l);
    const int site = b.Id({1, 0}), below = b.Id({2, 0}), above = b.Id({0, 0}), beside = b.Id({1, 1});
    EXPECT_FALSE(b.Passable(site, below));
    EXPECT_FALSE(b.Passable(below, site));
    EXPECT_TRUE(b.Passable(site, above));
    EXPECT_TRUE(b.Passable(above, site));
    EXPECT_TRUE(b.Passable(beside, site));
    EXPECT_TRUE(b.Passable(site, beside));
    // From below the car must go round by the other column and enter from the side.
    EXPECT_EQ(b.FindPath(below, site, 0), (std::vector<int>{site, beside, b.Id({2, 1}), below}));
}

TEST(BoardModelTest, SiteInOneColumnSplitsTheBoard) {
    auto l = Draw({".", "P", "."});
    AddCar(l, {0, 0}, {1, 0});
    const BoardModel b(l);
    EXPECT_EQ(b.Reachable(b.Id({0, 0}), 0), Bit(b.Id({1, 0})));
    EXPECT_EQ(b.Reachable(b.Id({2, 0}), 0), CellMask{0});
}

TEST(BoardModelTest, OneStepPathIsEndThenStart) {
    auto l = Draw({"...", "P.."});
    AddCar(l, {0, 0}, {1, 0});
    const BoardModel b(l);
    EXPECT_EQ(b.FindPath(b.Id({0, 0}), b.Id({0, 1}), 0), (std::vector<int>{b.Id({0, 1}), b.Id({0, 0})}));
    EXPECT_TRUE(b.FindPath(b.Id({0, 0}), b.Id({0, 0}), 0).empty());
    // A blocked destination has no way.
    EXPECT_TRUE(b.FindPath(b.Id({0, 0}), b.Id({0, 1}), Bit(b.Id({0, 1}))).empty());
}

TEST(BoardModelTest, CellIdsAreColumnMajorOnANonSquareGrid) {
    // Two rows, three columns: cell (row 1, column 2) is 1 + 2 * 2 = 5.
    auto l = Draw({"...", "..P"});
    AddCar(l, {0, 0}, {1, 2});
    const BoardModel b(l);
    EXPECT_EQ(b.Id({1, 2}), 5);
    EXPECT_EQ(b.Pos(5), (GridPos{1, 2}));
    EXPECT_EQ(b.Pos(1), (GridPos{1, 0}));
    EXPECT_TRUE(b.IsSite(5));
    EXPECT_EQ(l.grid[5], 1);
    EXPECT_EQ(l.Label(l.people[0]), "C2");
    // Column steps move by the row count; row steps by one, never across a column edge.
    EXPECT_TRUE(b.Passable(0, 2));
    EXPECT_FALSE(b.Passable(1, 2));
    EXPECT_EQ(b.Reachable(0, Bit(1) | Bit(2)), CellMask{0});
}

}  // namespace
}  // namespace levels
