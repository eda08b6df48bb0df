// tests/engine/math/RectBoundsTest.cpp
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathTestUtil.h"

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

TEST(Rect, AccessorsAndEdgeSettersKeepTheOppositeEdge) {
    // MinMaxRect takes two corners, while the constructor takes a corner and a size: 5 - 1 = 4
    // wide and 8 - 2 = 6 high.
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.position(), Vector2(1, 2));
    // Moving the left edge from 1 to 0 leaves the right edge at 5, so the width grows from 4 to 5.
    r.SetXMin(0);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.width, 5.0f);
    r.SetYMax(10);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.height, 8.0f);
    // Centring keeps the 5 x 8 size, which puts the minimum corner at (0 - 2.5, 0 - 4).
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
    r.SetPosition(Vector2(1, 1));
    r.SetSize(Vector2(2, 2));
    EXPECT_EQ(r, Rect(1, 1, 2, 2));
}

TEST(Rect, ContainsIsMinInclusiveMaxExclusive) {
    Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 p;
        bool inside;
    };
    // (10, 2) lies on the right edge and (5, 5) on the upper one; both count as outside, so a
    // point on the border of two adjoining rects belongs to just one.
    const Case cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 2}, false},
                          {{5, 5}, false}, {{-0.01f, 1}, false},   {{5, 2.5f}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
    // This rect spans y from -3 to 0, so it only touches the lower edge.
    EXPECT_FALSE(r.Overlaps(Rect(0, -3, 2, 3)));
}

TEST(Rect, NormalizedCoordinates) {
    Rect r(10, 20, 100, 50);
    // 10 + 0.5 * 100 = 60 and 20 + 1 * 50 = 70.
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 1)), Vector2(60, 70));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(2, -1)), Vector2(110, 20));  // clamped
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(35, 45)), Vector2(0.25f, 0.5f));
    // A zero width gives 0 instead of a division by zero, while y is 20 / 10 = 2, clamped to 1.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 0, 10), Vector2(3, 20)), Vector2(0, 1));  // zero width
}

TEST(Bounds, MinMaxEncapsulateAndExpand) {
    // The constructor takes the centre and the full size; extents hold half of it, so min is (1 -
    // 1, 1 - 2, 1 - 3).
    Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    EXPECT_EQ(b.max(), Vector3(2, 3, 4));
    EXPECT_TRUE(b.Contains(Vector3(2, 3, 4)));  // faces included
    EXPECT_FALSE(b.Contains(Vector3(2.01f, 0, 0)));
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.max(), Vector3(5, 3, 4));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    // The added box spans (-1, -11, -1) to (1, -9, 1), so min moves in x and y but keeps its z of
    // -2.
    b.Encapsulate(Bounds(Vector3(0, -10, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(b.min(), Vector3(-1, -11, -2));
    // The amount is added to the full size, so each face moves out by half of it, here 1.
    b.Expand(2);
    EXPECT_EQ(b.min(), Vector3(-2, -12, -3));
    b.SetMinMax(Vector3(0, 0, 0), Vector3(4, 4, 4));
    EXPECT_EQ(b, Bounds(Vector3(2, 2, 2), Vector3(4, 4, 4)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(5, 2, 2), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(5.5f, 2, 2), Vector3(2, 2, 2))));
}

TEST(Bounds, IntersectRayBySlabs) {
    Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2));
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // Distances are in world units, not multiples of the direction. In the diagonal case the ray
    // needs 4 steps of (1, 0, 1), and 4 * sqrt(2) = 5.6568542.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 9},            // head on
        {{0, 0, 0}, {0, 0, 5}, true, 9},            // direction length does not matter
        {{0, 0, 20}, {0, 0, -1}, true, 9},          // from the other side
        {{0, 0, 0}, {0, 0, -1}, false, 0},          // pointing away
        {{0, 5, 0}, {0, 0, 1}, false, 0},           // parallel, beside the box
        {{1, 1, 0}, {0, 0, 1}, true, 9},            // parallel, along an edge
        {{0, 0, 10}, {1, 0, 0}, true, 0},           // starting inside
        {{-5, 0, 5}, {1, 0, 1}, true, 5.6568542f},  // diagonal, entering at the edge (-1, y, 9)
        {{0, 0, 0}, {0, 0, 0}, false, 0},           // no direction
    };
    for (const Case& c : cases) {
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.origin, c.direction, distance), c.hit)
            << c.origin.x << "," << c.origin.y << "," << c.origin.z;
        // The distance is compared only on a hit; what a miss leaves in it is not pinned down.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}
