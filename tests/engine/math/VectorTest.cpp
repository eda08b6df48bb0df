// tests/engine/math/VectorTest.cpp
#include <gtest/gtest.h>

#include <type_traits>

#include "tests/engine/math/MathTestUtil.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

// Trivially copyable vectors may be copied as raw bytes, so adding a custom copy constructor or
// destructor would break the build here.
static_assert(std::is_trivially_copyable_v<Vector2> && std::is_trivially_copyable_v<Vector3> &&
              std::is_trivially_copyable_v<Vector4>);
// No padding is allowed: a Vector3 takes exactly the room of its three floats.
static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Vector4) == 4 * sizeof(float));
static_assert(Vector3(1, 2, 3) + Vector3(1, 1, 1) == Vector3(2, 3, 4),
              "arithmetic is usable at compile time");
static_assert(Vector3::Cross(Vector3::Right(), Vector3::Up()) == Vector3::Forward(), "left-handed axes");
static_assert(Vector3::Cross(Vector3::Up(), Vector3::Forward()) == Vector3::Right());

TEST(Vector3, ArithmeticAndComparison) {
    Vector3 a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
    EXPECT_EQ(b / 2.0f, Vector3(2, -2.5f, 3));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4, -10, 18));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(1, -5, 3));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(4, 2, 6));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 12.0f);
    // Results that involve rounding are therefore compared with Near or a float tolerance
    // elsewhere in these tests.
    EXPECT_NE(a, Vector3(1, 2, 3.0001f));  // equality is exact
    // Writing through the index must change the vector itself: 1 + 2 + 7 = 10.
    a[2] = 7;
    EXPECT_EQ(a[0] + a[1] + a[2], 10.0f);
}

TEST(Vector3, MagnitudeAndNormalize) {
    Vector3 v(3, 0, 4);
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25.0f);
    EXPECT_TRUE(Near(v.Normalized(), Vector3(0.6f, 0, 0.8f), 1e-6f));
    // A length of 1e-7 falls under the cutoff, so the result is zero rather than a unit vector
    // along x.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());  // too short for a direction
    // Normalize changes v in place, whereas Normalized above left it at (3, 0, 4).
    v.Normalize();
    EXPECT_FLOAT_EQ(v.Magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(Vector3, LerpClampsButUnclampedExtrapolates) {
    Vector3 a(0, 0, 0), b(10, 20, 30);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
    // A factor of 2 is clamped to 1 and -1 to 0, which returns the end points exactly. The
    // unclamped form carries on to 2 * 10 = 20 in x.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 60));
}

TEST(Vector3, MoveTowardsStopsOnTarget) {
    Vector3 from(0, 0, 0), to(0, 0, 10);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 3), Vector3(0, 0, 3));
    // The step of 11 is longer than the distance of 10, so the target itself is returned without
    // overshoot. Starting on the target is the zero-distance case and must not yield NaN.
    EXPECT_EQ(Vector3::MoveTowards(from, to, 11), to);
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1), to);
    // The length is 10, so the vector is scaled by 5 / 10. One already shorter than the limit
    // comes back unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5), Vector3(0, 3, 4)));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 5), Vector3(0, 1, 0));
}

TEST(Vector3, AnglesAndProjections) {
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90}, {Vector3::Forward(), Vector3::Back(), 180},
        {Vector3::Up(), Vector3(1, 1, 0), 45},      {Vector3::Up(), Vector3::Up() * 5, 0},
        {Vector3::Zero(), Vector3::Up(), 0},  // no direction, no angle
    };
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-3f);

    Vector3 v(2, 3, 4);
    // The length of the axis must not matter: the dot product is 15, and 15 / 25 * 5 = 3.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 5, 0)), Vector3(0, 3, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::Up()), Vector3(2, 0, 4)));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    // Only the part along the normal flips, so y goes from -1 to 1 and x stays.
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0)));
}

TEST(Vector2, SignedAngleIsCounterClockwisePositive) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
    // Opposite vectors have a cross product of zero, which gives no sign, so the half turn is
    // pinned to +180.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Left()), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(-1, 1)), 90.0f, 1e-4f);
    // The distance is 5, so a step of 2.5 ends halfway.
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2)));
    EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1, -2), Vector2::Up()), Vector2(1, 2)));
    EXPECT_EQ(Vector2(4, 6) / 2.0f - Vector2(1, 1), Vector2(1, 2));
}

TEST(Vector4, ArithmeticAndHelpers) {
    Vector4 a(1, 2, 3, 4);
    EXPECT_EQ(a * 2.0f - Vector4::One(), Vector4(1, 3, 5, 7));
    EXPECT_FLOAT_EQ(Vector4::Dot(a, a), 30.0f);
    EXPECT_EQ(Vector4::Lerp(Vector4::Zero(), a, 0.5f), Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_FLOAT_EQ(Vector4(0, 0, 3, 4).Normalized().Magnitude(), 1.0f);
    EXPECT_EQ(a[3], 4.0f);
}

TEST(Vector, ConversionsFillAndDropTheLastComponent) {
    // Copy initialisation compiles only while the widening conversion is implicit, so this line
    // checks that as well as the zero fill.
    Vector3 fromV2 = Vector2(1, 2);
    EXPECT_EQ(fromV2, Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    Vector4 fromV3 = Vector3(1, 2, 3);
    // The added w is 0, not 1.
    EXPECT_EQ(fromV3, Vector4(1, 2, 3, 0));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2(1, 1) + Vector3(0, 0, 5), Vector3(1, 1, 5));  // mixed sums widen
}

#ifndef NDEBUG
TEST(VectorDeathTest, IndexOutOfRangeAsserts) {
    Vector3 v;
    // EXPECT_DEATH runs the statement in a child process and matches the text against its error
    // output, so the abort does not end the test run.
    EXPECT_DEATH((void)v[3], "out of range");
    EXPECT_DEATH((void)Vector2()[-1], "out of range");
}
#endif
