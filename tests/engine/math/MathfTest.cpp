// tests/engine/math/MathfTest.cpp
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using engine::Mathf;

// Pins down Mathf at its edges: ties, overflow, NaN, equal bounds, zero lengths and angle wrap.
// Most functions are checked against tables of hand-worked values. SmoothDamp and PerlinNoise have
// no simple expected values, so they are checked by properties instead: steady approach to the
// target for one, and range, continuity and repeatability for the other.
TEST(Mathf, FloatToIntConversionsClampAndMapNaNToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float v;
        int round, floor, ceil;
    };
    // Casting a float outside the int range is undefined behaviour in C++, so the large and
    // infinite rows demand saturation. -0.5 tells the three apart: it rounds to the even 0, floors
    // to -1 and rises to 0.
    const Case cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},  // halves to even
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.7f, -3, -3, -2},
        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
        {Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX},
        {-Mathf::Infinity, INT_MIN, INT_MIN, INT_MIN},
        {nan, 0, 0, 0},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // largest float below 2^31
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.v), c.round) << c.v;
        EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor) << c.v;
        EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil) << c.v;
    }
}

TEST(Mathf, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-2, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // Lerp limits t to 1 and stops at 20, while LerpUnclamped goes on to 10 + 10 * 1.5 = 25.
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);  // equal bounds
    // The curve is 3t^2 - 2t^3, which is 0.75 - 0.25 = 0.5 at the middle, so the value is 5.
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
    // Zero counts as positive; callers never get 0 for it.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    // The negation of INT_MIN does not fit in an int, so the result saturates.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, RepeatPingPongAndAngles) {
    struct Case {
        float t, repeat3, pingPong3;
    };
    // Negative input wraps upwards: Repeat(-1, 3) is 2. PingPong runs back down after 3, so 4
    // gives 2 and 5.5 gives 6 - 5.5 = 0.5.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {4, 1, 2}, {5.5f, 2.5f, 0.5f}, {-1, 2, 1}, {6, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, 3), c.repeat3, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, 3), c.pingPong3, 1e-5f) << c.t;
    }
    EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);  // no NaN from a zero length
    EXPECT_EQ(Mathf::PingPong(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    // An exact half turn is reported as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    // The short way from 350 to 10 is +20, so the middle is 350 + 10 = 360; the result is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // A step of 50 covers the gap of 20, so the target comes back as it was given, 10 rather than
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 5, 3), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 5, 30), 5.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int v, closest;
        bool isPower;
    };
    // Ties go up: 3 gives 4 and 6 gives 8. Zero and negatives give 1 but are not powers. For
    // INT_MAX the nearer power 2^31 does not fit in an int, so the result is 2^30.
    const Case cases[] = {
        {-5, 1, false}, {0, 1, false}, {1, 1, true},      {2, 2, true},       {3, 4, false},
        {5, 4, false},  {6, 8, false}, {100, 128, false}, {1024, 1024, true}, {INT_MAX, 1 << 30, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.v), c.closest) << c.v;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.v), c.isPower) << c.v;
    }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, maxSpeed;
    };
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity}, {10, -4, 1.0f, Mathf::Infinity}, {0, 100, 0.2f, 20}};
    for (const Case& c : cases) {
        // SmoothDamp keeps its state in velocity between calls, so the same variable must go
        // through the whole loop, starting at rest.
        float value = c.from, velocity = 0;
        float previous = value;
        const float dt = 1.0f / 60.0f;
        // 1200 frames of 1/60 s make 20 seconds. The capped case needs at least 100 / 20 = 5 of
        // them just to cover the distance.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, dt);
            if (c.to > c.from) {
                EXPECT_LE(value, c.to);
                EXPECT_GE(value, previous);  // monotonic approach
            } else {
                EXPECT_GE(value, c.to);
                EXPECT_LE(value, previous);
            }
            if (c.maxSpeed != Mathf::Infinity) {
                // At a limit of 20 a frame may move by 20 / 60, about 0.333; the extra 1% absorbs
                // float rounding.
                EXPECT_LE(std::abs(value - previous), c.maxSpeed * dt * 1.01f);
            }
            previous = value;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
    // A zero time step neither moves the value nor produces NaN, even on the target.
    float velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, PerlinNoiseIsInRangeSmoothAndDeterministic) {
    // The bounds start the wrong way round so that the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // The steps do not line up with whole numbers, so samples fall at varied places inside
            // the cells, and x runs through zero from -17 to about 17.4.
            float x = i * 0.173f - 17.0f, y = j * 0.131f + 3.3f;
            float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            // Continuity: a tiny step changes the value only a little.
            ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 5e-3f);
            ASSERT_NEAR(Mathf::PerlinNoise(x, y + 1e-3f), n, 5e-3f);
        }
    EXPECT_LT(lo, 0.25f);  // it actually varies
    EXPECT_GT(hi, 0.75f);
    EXPECT_EQ(Mathf::PerlinNoise(1.37f, 8.5f), Mathf::PerlinNoise(1.37f, 8.5f));
    // Gradient noise is zero where both coordinates are whole, which lands on the middle of the 0
    // to 1 range.
    EXPECT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);  // lattice points
    // Both points sit at the centre of neighbouring cells, so equal values would suggest that the
    // pattern repeats from cell to cell.
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(1.5f, 0.5f));
    EXPECT_EQ(Mathf::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 0), 0.5f);
    // These coordinates are far beyond the int range. The check below is also false for NaN.
    float far = Mathf::PerlinNoise(1e30f, -1e30f);
    EXPECT_TRUE(far >= 0 && far <= 1);
}
