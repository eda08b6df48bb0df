// tests/game/foundation/MathToolsTest.cpp
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "engine/math/Random.h"
#include "game/foundation/FastPoissonTools.h"
#include "game/foundation/MathTools.h"
#include "game/foundation/MathTypes.h"

namespace game {
namespace {

using engine::Vector3;

TEST(MathToolsTest, RangeRemapIsClamped) {
    struct Case {
        float inMin, inMax, v, expected;
    };
    // Input equal to 5 is halfway, so 150. An empty input range (3 to 3) gives the lower output
    // instead of dividing by zero, and a reversed one works too: 2.5 is three quarters of the way
    // from 10 to 0, so 175.
    const Case cases[] = {
        {0, 10, 5, 150}, {0, 10, 15, 200}, {0, 10, -5, 100}, {3, 3, 7, 100}, {10, 0, 2.5f, 175}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathTools::Lerp(c.inMin, c.inMax, 100, 200, c.v), c.expected) << c.v;
    EXPECT_FLOAT_EQ(FloatLerpConvert(0, 10, 100, 200).Lerp(5), 150);
}

TEST(MathToolsTest, SplineAndBezierPoints) {
    const Vector3 line[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // The curve runs only between the two middle points, from the second at 0 to the third at 1.
    // The outer points just shape it.
    EXPECT_EQ(MathTools::GetSplinePoint(line, nullptr, 0), Vector3(1, 0, 0));
    EXPECT_EQ(MathTools::GetSplinePoint(line, nullptr, 1), Vector3(2, 0, 0));
    EXPECT_EQ(MathTools::GetSplinePoint(line, nullptr, 0.5f), Vector3(1.5f, 0, 0));
    EXPECT_EQ(MathTools::GetBezierPoint({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vector3(1, 1, 0));
    // A parameter above 1 is clamped, so the curve ends on its last point.
    EXPECT_EQ(MathTools::GetBezierPoint({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 7), Vector3(2, 0, 0));
    // No points give the zero vector instead of an error.
    EXPECT_EQ(MathTools::GetBSplinePoint(std::span<const Vector3>(), 0.5f, false), Vector3::Zero());
    Vector3 mid = MathTools::GetBSplinePoint(line, 0.5f, false);  // a straight line stays on it
    EXPECT_NEAR(mid.x, 1.5f, 1e-5f);
}

TEST(MathToolsTest, RandomOnASphereKeepsItsRadius) {
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        // Both functions return points on the surface, whatever the first name suggests, so the
        // distance must equal the radius and not just stay below it.
        EXPECT_NEAR(Vector3::Distance(MathTools::RandomInSphere({1, 2, 3}, 2), {1, 2, 3}), 2.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(MathTools::RandomOnSphere({0, 0, 0}, 3), {0, 0, 0}), 3.0f, 1e-4f);
    }
}

TEST(FastPoissonToolsTest, SamplesAreRepeatableInsideAndApart) {
    // The spacing works out as 200 / 5 * 1.5 = 60.
    const float width = 200, height = 150, r = 200.0f / (10 / 2) * 1.5f;
    auto a = FastPoissonTools::Sample2D(1234, width, height, r, 30);
    auto b = FastPoissonTools::Sample2D(1234, width, height, r, 30);
    // Makes sure that the pair check below has something to compare; with one sample or none it
    // would pass without testing.
    ASSERT_GT(a.size(), 3u);
    EXPECT_EQ(a, b);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_GE(a[i].x, 0);
        EXPECT_LT(a[i].x, width);
        EXPECT_GE(a[i].y, 0);
        EXPECT_LT(a[i].y, height);
        // Every pair is compared, not just neighbours in the list, since close samples can be far
        // apart in it.
        for (size_t j = i + 1; j < a.size(); ++j) EXPECT_GE(engine::Vector2::Distance(a[i], a[j]), r);
    }
    // An area without width or a spacing of zero gives no samples; the call has to return rather
    // than loop or divide by zero.
    EXPECT_TRUE(FastPoissonTools::Sample2D(1, 0, 100, 5, 30).empty());
    EXPECT_TRUE(FastPoissonTools::Sample2D(1, 100, 100, 0, 30).empty());
}

TEST(ProbabilityRandomTest, WeightsDecideTheDraws) {
    const int weights[] = {10, 0, 90};
    // The table has 100 slots, 10 of them for index 0 and 90 for index 2. Index 1 has weight 0 and
    // gets none, so it can never be drawn.
    ProbabilityRandom table(weights, 100);
    EXPECT_EQ(table.len, 100);
    engine::Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(table.Random());
    EXPECT_EQ(seen, (std::set<int>{0, 2}));

    // Together the weights ask for 120 slots where there are only 100.
    const int tooMany[] = {60, 60};
    ProbabilityRandom cut(tooMany, 100);  // never written past its slots
    EXPECT_EQ(cut.len, 100);
}

TEST(MathTypesTest, RectCornersAndRanges) {
    Rect3D rect({0, 0, 0}, 2, 4);
    // The rectangle lies flat around its centre, with the width 2 along x and the length 4 along
    // z. The diagonal is the root of 4 + 16.
    EXPECT_EQ(rect.TopLeft(), Vector3(-1, 0, 2));
    EXPECT_EQ(rect.BottomRight(), Vector3(1, 0, -2));
    EXPECT_FLOAT_EQ(rect.DiagonalSize, std::sqrt(20.0f));
    EXPECT_EQ(rect.Normal, Vector3(0, 1, 0));

    FloatRange range;
    // Gives a range of width 4 around zero, from -2 to 2, so 0.75 lands on -2 + 3 = 1.
    range.InitHalf(4);
    EXPECT_FLOAT_EQ(range.Lerp(0.75f), 1);
    EXPECT_FLOAT_EQ(range.InverseLerp(5), 1);
    // A range without width gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(FloatRange().Init(3, 3).InverseLerp(3), 0);
    // 9.9 is cut to 9, not rounded, and a parameter above 1 is clamped to the end.
    EXPECT_EQ((InterpolationInt{0, 10}.GetValue(0.99f)), 9);
    EXPECT_EQ((InterpolationInt{0, 10}.GetValue(7)), 10);
    EXPECT_EQ((IntGradient{0, 5}.Lerp(0.5f)), 2);  // 2.5 rounds to even
}

TEST(GridToolsTest, FilledEllipseCells) {
    // Collects the cells in a set, so a cell drawn twice counts once.
    struct Recorder : IGridDrawCircle {
        std::set<std::pair<int, int>> cells;
        void Draw(int x, int y) override { cells.insert({x, y}); }
    };
    Recorder one, fill, thick;
    // A radius of 1 covers just the centre cell.
    GridTools::DrawCircleGrids(one, {1, 1}, GridDrawType::fill, 10, 20);
    EXPECT_EQ(one.cells, (std::set<std::pair<int, int>>{{10, 20}}));
    // Radius 2.5: the 5 x 5 block without its four corners.
    GridTools::DrawCircleGrids(fill, {2.5f, 2.5f}, GridDrawType::fill, 10, 20);
    EXPECT_EQ(fill.cells.size(), 21u);
    EXPECT_FALSE(fill.cells.contains({12, 22}));
    EXPECT_TRUE(fill.cells.contains({12, 21}));
    GridTools::DrawCircleGrids(thick, {2.5f, 2.5f}, GridDrawType::thick, 0, 0);
    EXPECT_FALSE(thick.cells.contains({0, 0}));  // the rim only
    EXPECT_TRUE(thick.cells.contains({2, 0}));
    // The two shapes were drawn around different centres, so each rim cell is moved by (10, 20)
    // before the comparison.
    for (const auto& cell : thick.cells)
        EXPECT_TRUE(fill.cells.contains({cell.first + 10, cell.second + 20}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(MathToolsTest, SegmentAgainstRectEdges) {
    // The rect lies in the plane z = 0, so a segment that is at another height where it passes
    // over an edge does not hit.
    const engine::Rect rect = engine::Rect::MinMaxRect(0, 0, 4, 2);
    struct Case {
        const char* name;
        Vector3 a, b;
        bool hit;
        Vector3 point;
    };
    // Only the edges count, so a segment wholly inside is no hit. One that crosses two edges
    // reports a single point, and the row names tell which edge wins.
    const Case cases[] = {
        {"bottom before top", {1, -1, 0}, {1, 3, 0}, true, {1, 0, 0}},
        {"left before right", {-1, 1, 0}, {5, 1, 0}, true, {0, 1, 0}},
        {"from inside through the right", {2, 1, 0}, {6, 1, 0}, true, {4, 1, 0}},
        {"from inside through the top", {1, 1, 0}, {1, 5, 0}, true, {1, 2, 0}},
        {"through a corner: bottom first", {-1, -1, 0}, {1, 1, 0}, true, {0, 0, 0}},
        {"wholly inside", {1, 0.5f, 0}, {3, 1.5f, 0}, false, {0, 0, 0}},
        {"wholly outside", {5, 0, 0}, {6, 2, 0}, false, {0, 0, 0}},
        {"along the bottom edge",
         {-1, 0, 0},
         {5, 0, 0},
         true,
         {0, 0, 0}},  // parallel to bottom, crosses left
        {"short of the edge", {2, 1, 0}, {3.9f, 1, 0}, false, {0, 0, 0}},
        {"out of the rect's plane", {1, -1, 1}, {1, 3, 2}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starts at a value that no row expects, so the checks also show that a miss sets the
        // point to zero.
        Vector3 point(9, 9, 9);
        EXPECT_EQ(MathTools::isIntersectWithRect(rect, c.a, c.b, point), c.hit) << c.name;
        EXPECT_NEAR(point.x, c.point.x, 1e-5f) << c.name;
        EXPECT_NEAR(point.y, c.point.y, 1e-5f) << c.name;
        EXPECT_NEAR(point.z, c.point.z, 1e-5f) << c.name;
    }
}

TEST(MathTypesTest, FloatRangeDrawsUniformlyOverTheRange) {
    engine::Random::InitState(7);
    FloatRange range;
    range.Init(2, 6);
    int low = 0, high = 0;
    for (int i = 0; i < 4000; ++i) {
        float v = range.Random();
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 6.0f);
        (v < 4 ? low : high)++;
    }
    // About 2000 draws should fall in each half, with a standard deviation near 32. The margin of
    // 200 is wide enough for a fair generator but catches a skewed one.
    EXPECT_NEAR(low, 2000, 200);  // both halves about equally often
    EXPECT_EQ(FloatRange().Init(3, 3).Random(), 3.0f);
}

}  // namespace
}  // namespace game
