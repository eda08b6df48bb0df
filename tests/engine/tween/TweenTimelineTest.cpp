/*
 * Checks what a tween's value is at a given time: the ease curves by themselves, then whole tweens
 * with loops, delays, time scale, manual control and different value types. Most tests make a
 * tween, run a known number of 0.1 s frames and compare the value with one worked out by hand.
 * Values on the way are compared with a tolerance because the steps add up rounding, while end
 * values are compared exactly. Several tests run one frame or more beyond the duration, so that
 * rounding can't leave a tween just short of its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine::test {
namespace {

// Stands at namespace scope so that the captureless lambdas in KillAndComplete, which become plain
// function pointers, can take its address. The address identifies the target; the value is not
// used.
const int kTarget = 0;  // a target that is not an engine object

// Written out by hand, so a new ease is left out of both tests that loop over this list until it
// is added here.
const Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
        // Times outside 0..1 are clamped to the nearer end, not extrapolated.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
        // Continuous near the ends: no jump to the exact values.
        EXPECT_NEAR(EvaluateEase(e, 0.999f), 1.0f, 0.05f);
        // The tolerance has to leave room for steep curves. With the usual circle formula OutCirc
        // is already at about 0.0447 here, just inside 0.05.
        EXPECT_NEAR(EvaluateEase(e, 0.001f), 0.0f, 0.05f);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Many of these follow from one another. An Out curve is its In curve turned round, so
    // -0.0876975 for InBack gives 1 + 0.0876975 for OutBack. An InOut curve such as InOutQuad
    // squeezes the In curve into its first half: at 0.25 it is InQuad(0.5) / 2 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::Flash, 1.0f / 9, 1.0f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f) << "Back overshoots";
    // The third argument sets the overshoot. With 0 the curve is a plain cubic, 1 - 0.3³ = 0.973,
    // where the default gives about 1.08.
    EXPECT_LT(EvaluateEase(Ease::OutBack, 0.7f, 0.0f), 1.0f) << "no overshoot with 0";
}

TEST_F(TweenTest, EveryEaseWritesTheExactEndValue) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        value = 0.1f;
        Float(0.3f, 0.35f).SetEase(e);
        // 25 frames of 1/60 s make about 0.417 s, past the 0.35 s duration.
        Frames(25, 1.0f / 60);
        // Exact on purpose: in floats, start + (end - start) need not round back to end, so the
        // last step has to write the end value itself.
        EXPECT_EQ(value, 0.3f);
    }
    value = 0.1f;
    Float(0.7f, 0.35f).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    Frames(25, 1.0f / 60);
    EXPECT_EQ(value, 0.7f);
}

TEST_F(TweenTest, StepsFromTheFrameAfterItWasMade) {
    Float(1.0f, 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(value, 0.1f) << "made before the first frame, stepped by it";
    Frames(8);
    EXPECT_FLOAT_EQ(value, 0.9f);
    Frame();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u) << "a completed tween dies";
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float end;
        int stepCompletes;
    };
    // Each tween runs from 0.5 to 2, a change of 1.5. Yoyo ends at the start after an even number
    // of loops and at the end after an odd one. Incremental starts each loop where the last one
    // ended: 0.5 + 3 × 1.5 = 5.
    const Case cases[] = {
        {"restart x3", 3, LoopType::Restart, 2.0f, 3},
        {"yoyo x2 comes back", 2, LoopType::Yoyo, 0.5f, 2},
        {"yoyo x3 ends at the end", 3, LoopType::Yoyo, 2.0f, 3},
        {"incremental x3", 3, LoopType::Incremental, 5.0f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.5f;
        int steps = 0, completes = 0;
        std::vector<float> atLoopEnds;
        Float(2.0f, 1.0f)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] {
                ++steps;
                atLoopEnds.push_back(value);
            })
            .OnComplete([&] { ++completes; });
        Frames(c.loops * 10 + 2);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(completes, 1);
        // The callback must see the end of the loop that just finished, before the next one puts
        // the value back to 0.5.
        if (c.type == LoopType::Restart) {
            EXPECT_EQ(atLoopEnds, std::vector<float>(3, 2.0f)) << "each loop shows its end";
        }
    }
}

TEST_F(TweenTest, BigStepCrossesLoopsInOrder) {
    std::vector<float> ends;
    Float(1.0f, 0.1f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ends.push_back(value); });
    // One step covers all three loops of 0.1 s. The callback still runs once per loop, with the
    // value at that loop's own end, not just with the final value.
    Frame(0.3f);
    EXPECT_EQ(ends, (std::vector<float>{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZero) {
    float unscaledValue = 0;
    Float(1.0f, 1.0f);
    Tweens::To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
        .SetUpdate(true);
    Time::timeScale = 0;
    Frames(5);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    // Scaled steps are now 0.2 s, so five frames carry the first tween from 0 to 1. The unscaled
    // one still moves 0.1 a frame and covers its second half.
    Time::timeScale = 2;
    Frames(5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(unscaledValue, 1.0f);
}

TEST_F(TweenTest, DelayRelativeAndFrom) {
    std::vector<std::string> log;
    Float(1.0f, 1.0f).SetDelay(0.5f).OnStart([&] { log.push_back("start at " + std::to_string(value)); });
    value = 0.25f;  // read when the tween starts, not when it is made
    // These five frames use up the delay. OnStart runs at the end of it, before the value has
    // moved.
    Frames(5);
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start at 0.250000"}));
    Frames(10);
    EXPECT_EQ(value, 1.0f);

    value = 1.0f;
    // Relative makes the end an offset from the start: 1 + 2 = 3.
    Float(2.0f, 1.0f).SetRelative();
    Frames(11);
    EXPECT_EQ(value, 3.0f);

    value = 1.0f;
    // From swaps the ends: the tween runs from 5 back to the 1 the property held, so it is at 3
    // half way.
    Float(5.0f, 1.0f).From();
    EXPECT_EQ(value, 5.0f) << "From jumps to the given value at once";
    Frames(5);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Frames(6);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ControlsAndQueries) {
    Tween t = Float(1.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    // Duration and Elapsed count all loops by default; passing false gives the figure for a single
    // loop.
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.3f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.3f);
    // Goto writes the value at once, even while paused. 1.5 s is one full loop plus half of the
    // second, which runs from 1 back to 0.
    t.Goto(1.5f);
    EXPECT_FLOAT_EQ(value, 0.5f) << "half way back in the yoyo loop";
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
    // Rewind goes to the start and stays paused, so Play is needed. Restart goes to the start and
    // plays.
    t.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.2f);
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    t.Goto(2.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsActive()) << "going to the end completes it";
}

TEST_F(TweenTest, KillAndComplete) {
    struct Case {
        const char* name;
        void (*act)(Tween);
        float value;
        int completes, kills;
    };
    // Completing a tween also kills it, so kills is 1 in each row, while completes tells a plain
    // kill from one that finishes the tween first.
    const Case cases[] = {
        {"kill leaves it where it is", [](Tween t) { t.Kill(); }, 0.3f, 0, 1},
        {"kill with complete goes to the end", [](Tween t) { t.Kill(true); }, 1.0f, 1, 1},
        {"complete goes to the end", [](Tween t) { t.Complete(); }, 1.0f, 1, 1},
        {"kill by target", [](Tween) { Tweens::Kill(&kTarget); }, 0.3f, 0, 1},
        {"complete by target", [](Tween) { Tweens::Complete(&kTarget); }, 1.0f, 1, 1},
        {"kill all with complete", [](Tween) { Tweens::KillAll(true); }, 1.0f, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        int completes = 0, kills = 0;
        Tween t =
            Float(1.0f, 1.0f).SetTarget(&kTarget).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Frames(3);
        c.act(t);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(value, c.value);
        // Longer than the 0.7 s the tween had left, so one that was still running would be seen to
        // move.
        Frames(10);
        EXPECT_FLOAT_EQ(value, c.value) << "nothing moves after";
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, c.kills);
    }
}

TEST_F(TweenTest, CompleteHasNoEffectOnEndlessLoops) {
    Tween t = Float(1.0f, 1.0f).SetLoops(-1);
    Frames(3);
    // Endless loops have no end to jump to, so the tween just carries on. Kill(true) below still
    // kills it.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(std::isinf(t.Duration()));
    Frames(20);
    EXPECT_TRUE(t.IsActive());
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, IntColorAndQuaternionValues) {
    int coins = 10;
    Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 1000, 1.0f);
    Color c = Color::Black();
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color(0.3f, 0.6f, 0.9f, 0.5f), 1.0f);
    Quaternion q = Quaternion::Identity();
    const Quaternion end = Quaternion::Euler(0, 90, 0);
    Tweens::To([&] { return q; }, [&](Quaternion v) { q = v; }, end, 1.0f);
    Vector2 anchored(0, 0);
    Tweens::To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(-3.3f, 7.1f), 1.0f);
    Frames(5);
    // Half way for each type: -3.3 / 2 = -1.65, 10 + 990 / 2 = 505, green 0.6 / 2 = 0.3, and 45 of
    // the 90 degrees.
    EXPECT_FLOAT_EQ(anchored.x, -1.65f);
    EXPECT_EQ(coins, 505);
    EXPECT_FLOAT_EQ(c.g, 0.3f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    Frames(6);
    EXPECT_EQ(coins, 1000);
    EXPECT_EQ(c, Color(0.3f, 0.6f, 0.9f, 0.5f));
    EXPECT_EQ(q, end);
    EXPECT_EQ(anchored, Vector2(-3.3f, 7.1f));
}

}  // namespace
}  // namespace engine::test
