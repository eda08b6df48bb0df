// tests/engine/math/QuaternionTest.cpp
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "tests/engine/math/MathTestUtil.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

// Checks Quaternion as a rotation type: building from Euler angles, axes and directions, applying
// and composing, interpolating and inverting. Angles are in degrees, and products apply the
// right-hand factor first. Since q and -q are the same rotation, and several Euler triples can
// name one rotation, most results are compared by SameRotation or by rotating a vector rather than
// component by component. Many cases sit on inputs that would divide by zero: zero vectors,
// opposite directions and opposite quaternions.
static_assert(std::is_trivially_copyable_v<Quaternion>);

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // yaw right
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},   // pitch down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},       // roll
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        // z first: the right axis rolls up, then the yaw leaves it up.
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        // x before y: forward pitches down first, yaw then cannot move it.
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        // y last: after pitching 45 down, the yaw swings the result to the right.
        {{45, 90, 0}, Vector3::Forward(), Vector3(0.70710678f, -0.70710678f, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
        // One rotated vector can match by chance, for instance when it lies on the axis, so the
        // whole rotation is also compared. The rightmost factor acts first, giving z, x, then y.
        Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::Up()) *
                              Quaternion::AngleAxis(c.euler.x, Vector3::Right()) *
                              Quaternion::AngleAxis(c.euler.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.euler), composed));
    }
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    const Vector3 cases[] = {
        {0, 0, 0},   {10, 20, 30}, {350, 10, 200}, {80, 270, 45},    {-30, -60, -90},
        {0, 180, 0}, {45, 359, 1}, {270, 0, 0},    {89.5f, 120, 33},
    };
    for (const Vector3& e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        // The range is half open, so a full turn must come back as 0, not 360.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Rotations are compared because the angles need not match the input: (0, 180, 0) and
        // (180, 0, 180) are the same rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << e.x << ", " << e.y << ", " << e.z;
    }
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).EulerAngles(), Vector3(10, 20, 30), 1e-3f));
    // Negative angles come back with 360 added: -30 gives 330, -60 gives 300 and -90 gives 270.
    EXPECT_TRUE(Near(Quaternion::Euler(-30, -60, -90).EulerAngles(), Vector3(330, 300, 270), 1e-3f));
    EXPECT_EQ(Quaternion::Identity().EulerAngles(), Vector3::Zero());
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    // With x at plus or minus 90, yaw and roll turn about the same line, so 40 and 25 cannot be
    // told apart afterwards. What must survive is the combined rotation, within a wider tolerance.
    for (float x : {90.0f, 270.0f, -90.0f}) {
        Quaternion q = Quaternion::Euler(x, 40, 25);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.1f)) << x;
    }
}

TEST(Quaternion, AngleAxisAndComposition) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_TRUE(Near(yaw * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near((yaw * yaw) * Vector3::Forward(), Vector3::Back()));
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // (a * b) * v applies b first.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    // The yaw acts first and takes forward to right, which lies on the pitch axis, so the pitch
    // leaves it there.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    // A zero axis gives no direction to turn about, so the angle is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_TRUE(SameRotation(yaw * yaw.Inverse(), Quaternion::Identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), yaw), 90.0f, 1e-3f);
    // All four signs flipped is still the same rotation, so the angle is 0, not 360.
    EXPECT_NEAR(Quaternion::Angle(yaw, Quaternion(-yaw.x, -yaw.y, -yaw.z, -yaw.w)), 0.0f, 1e-3f);
}

TEST(Quaternion, LookRotation) {
    struct Case {
        Vector3 forward, up;
    };
    // (1, -1, 1) is not at right angles to up, so up has to be adjusted. (0, 0, 3) shows that
    // forward need not have unit length, and that up may point sideways.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up()},  {Vector3::Right(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up()},     {Vector3(1, -1, 1), Vector3::Up()},
        {Vector3(0, 0, 3), Vector3::Right()},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
        Vector3 up = q * Vector3::Up();
        // Up must be at right angles to forward, whatever tilt the requested up had.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);  // as near the wished up as possible
    }
    // Turning to face right is a 90-degree yaw, which takes the object's own right axis to back.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Right()) * Vector3::Right(), Vector3::Back()));
    // No direction to look in, so the result is no rotation rather than NaN from normalizing zero.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Forward parallel to up still points forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors are the hard rows: their cross product is zero, so it gives no axis and
    // some perpendicular one must be chosen. Lengths differ in some rows, since only direction
    // counts.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()}, {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
        {Vector3::Up(), Vector3::Up()},         {Vector3::Forward(), Vector3::Back()},
        {Vector3::Right(), Vector3::Left()},    {Vector3(1, 1, 0), Vector3(-2, -2, 0)},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        Vector3 r = q * c.from.Normalized();
        // Normalizing a zero cross product would show up as NaN here.
        EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.w));
        EXPECT_TRUE(Near(r, c.to.Normalized()));
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, SlerpAndLerpTakeTheShortWayAndClamp) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Without the clamp, t = 2 goes on past b to 2 * 90 = 180 degrees.
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
    // -b is b: the interpolation must not go the long way round.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The dot product of a and negB is about -0.707. One side has to be negated before blending,
    // or the path would cover 270 degrees instead of 90.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
}

TEST(Quaternion, InterpolatingExactlyOppositeQuaternionsGivesNoNaN) {
    Quaternion q = Quaternion::Euler(10, 70, -20);
    Quaternion opposite(-q.x, -q.y, -q.z, -q.w);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        // Blending q with its negative at t = 0.5 without a sign flip gives the zero quaternion,
        // which cannot be normalized; a plain slerp would divide by the sine of 180 degrees.
        for (Quaternion r : {Quaternion::Slerp(q, opposite, t), Quaternion::Lerp(q, opposite, t),
                             Quaternion::SlerpUnclamped(q, opposite, t)}) {
            EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z) || std::isnan(r.w));
            // Both ends are the same rotation, so each t must give that rotation too.
            EXPECT_TRUE(SameRotation(r, q));
        }
    }
    // Half a turn apart is a real 180-degree interpolation.
    Quaternion half = Quaternion::AngleAxis(180, Vector3::Up());
    // A half turn has a dot product of 0 with the identity, so this pair must not be caught by the
    // handling of opposite quaternions.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), half, 0.5f),
                             Quaternion::AngleAxis(90, Vector3::Up())));
}

TEST(Quaternion, RotateTowardsStepsAndStops) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::AngleAxis(90, Vector3::Right());
    // The step is a limit in degrees, so 30 of the 90 are covered.
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
    // A step larger than the remaining 90 degrees stops at the target instead of passing it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120), to));
    // No angle is left here, so a fraction worked out as step over angle would divide by zero; the
    // target must come back exactly.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(Quaternion, NormalizedAndInverse) {
    Quaternion q(0, 2, 0, 0);
    EXPECT_EQ(q.Normalized(), Quaternion(0, 1, 0, 0));
    // Zero length cannot be scaled to one, so the identity is returned.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    Quaternion r = Quaternion::Euler(30, 40, 50);
    Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(r.Inverse() * (r * v), v));
    // The dot product with itself is the squared length, so this checks that Euler returns a unit
    // quaternion.
    EXPECT_FLOAT_EQ(Quaternion::Dot(r, r), 1.0f);
}
