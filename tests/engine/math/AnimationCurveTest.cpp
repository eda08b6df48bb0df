// tests/engine/math/AnimationCurveTest.cpp
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

namespace {

// Samples AnimationCurve at chosen times and compares with values worked out by hand.
// ExpectSamples is the shared probe for the factory curves, tangents, key order and wrap modes,
// while the last test edits one curve step by step. There the indices returned by AddKey and
// MoveKey depend on the keys staying sorted by time, so each step builds on the order left by the
// one before.
struct Sample {
    float t, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, float tol = 1e-5f) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.t), s.value, tol) << "t = " << s.t;
}

}  // namespace

TEST(AnimationCurve, LinearEaseAndConstant) {
    // The slope is 5 per unit of time, so 0.5 gives 2.5. Times 3 and -1 lie outside the keys and
    // hold the nearest end value.
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 10),
                  {{0, 0}, {0.5f, 2.5f}, {1, 5}, {2, 10}, {3, 10}, {-1, 0}});
    // Flat ends: the Hermite basis alone, 3s^2 - 2s^3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    // Time is scaled to the segment first: t = 2 is s = (2 - 1) / (3 - 1) = 0.5, so the value is
    // 10 + 0.5 * 10 = 15.
    ExpectSamples(AnimationCurve::EaseInOut(1, 10, 3, 20), {{2, 15}, {0, 10}, {5, 20}});
    ExpectSamples(AnimationCurve::Constant(0, 1, 7), {{-1, 7}, {0.3f, 7}, {2, 7}});
    // Equal start and end times leave no segment to divide by; one key remains, holding the end
    // value 5.
    EXPECT_EQ(AnimationCurve::Linear(1, 0, 1, 5).length(), 1);
    ExpectSamples(AnimationCurve::Linear(1, 0, 1, 5), {{0, 5}, {1, 5}, {9, 5}});
}

TEST(AnimationCurve, TangentsAreSlopesPerUnitTime) {
    // Leaves 0 with slope 4 and lands on 0 flat, over a 2-second segment:
    // value(s) = h10(s) * dt * 4 with h10 = s^3 - 2s^2 + s, so 0.125 * 2 * 4 = 1 at the middle.
    AnimationCurve curve({Keyframe(0, 0, 0, 4), Keyframe(2, 0, 0, 0)});
    ExpectSamples(curve, {{0, 0}, {1, 1}, {2, 0}});
    // Close to the first key, value over time must approach the outgoing tangent: s = 0.0005 gives
    // about 3.996.
    EXPECT_NEAR(curve.Evaluate(1e-3f) / 1e-3f, 4.0f, 0.01f);
    // Matching tangents reproduce a straight line.
    ExpectSamples(AnimationCurve({Keyframe(0, 1, 3, 3), Keyframe(1, 4, 3, 3)}), {{0.2f, 1.6f}, {0.7f, 3.1f}});
    // An infinite tangent holds the value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    ExpectSamples(AnimationCurve({Keyframe(0, 1, 0, inf), Keyframe(1, 5), Keyframe(2, 5)}),
                  {{0.99f, 1}, {1, 5}, {1.5f, 5}});
}

TEST(AnimationCurve, SeveralKeysAreSortedAndEvaluatedPerSegment) {
    AnimationCurve curve({Keyframe(2, 0, -1, -1), Keyframe(0, 0, 1, 1), Keyframe(1, 1, 0, 0)});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);
    // At 1.5 the segment runs from value 1 to 0 with tangents 0 and -1: 0.5 * 1 + (-0.125) * (-1)
    // = 0.625.
    ExpectSamples(curve, {{0, 0}, {1, 1}, {2, 0}, {1.5f, 0.625f}});
    // Symmetric keys give a symmetric curve.
    EXPECT_NEAR(curve.Evaluate(0.3f), curve.Evaluate(1.7f), 1e-5f);
}

TEST(AnimationCurve, WrapModes) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::Loop;
    // The period is 2: time 4.5 wraps to 0.5 and -0.5 wraps to 1.5, giving 2.5 and 7.5.
    ExpectSamples(curve, {{3, 5}, {4.5f, 2.5f}, {-0.5f, 7.5f}, {-3, 5}});
    curve.preWrapMode = WrapMode::PingPong;
    curve.postWrapMode = WrapMode::PingPong;
    // Odd periods run backwards: 2.5 reflects to 1.5 and gives 7.5, and -0.5 reflects to 0.5 and
    // gives 2.5.
    ExpectSamples(curve, {{2.5f, 7.5f}, {3, 5}, {4.5f, 2.5f}, {-0.5f, 2.5f}, {-2, 10}});
    curve.preWrapMode = WrapMode::Clamp;
    curve.postWrapMode = WrapMode::Loop;
    // Each side follows its own mode: -5 is held at the first key while 5 loops to 1.
    ExpectSamples(curve, {{-5, 0}, {5, 5}});
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    AnimationCurve single({Keyframe(1, 3, 5, 5)});
    // A single key spans no time, so looping has no period to wrap by and must still give the
    // key's value.
    single.postWrapMode = WrapMode::Loop;
    ExpectSamples(single, {{-10, 3}, {1, 3}, {10, 3}});
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurve, EditingKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // The result is the index of the new key in time order, here between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey(0.5f, 2), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 3), -1);  // a key already sits there
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 3), -1);
    EXPECT_EQ(curve.AddKey(-1, 0), 0);
    ASSERT_EQ(curve.length(), 4);
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.0f, 1e-6f);

    // The times are now -1, 0, 0.5 and 1. Moving the first to 3 shifts the others down, so 0.5
    // sits at index 1 from here on.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 9)), 3);  // moved to the end
    EXPECT_EQ(curve.keys().back(), Keyframe(3, 9));
    EXPECT_EQ(curve.MoveKey(3, Keyframe(0.5f, 1)), -1);  // would collide
    EXPECT_EQ(curve.MoveKey(1, Keyframe(0.5f, 7)), 1);   // same key, same time: fine
    EXPECT_EQ(curve.MoveKey(9, Keyframe(5, 1)), -1);
    EXPECT_EQ(curve.keys()[1].value, 7.0f);

    EXPECT_TRUE(curve.RemoveKey(0));
    EXPECT_FALSE(curve.RemoveKey(3));
    EXPECT_FALSE(curve.RemoveKey(-1));
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys().front().time, 0.5f);

    // A key whose time is not finite cannot be ordered usefully and is dropped on construction.
    AnimationCurve dropped({Keyframe(std::numeric_limits<float>::infinity(), 1), Keyframe(0, 2)});
    EXPECT_EQ(dropped.length(), 1);
}
