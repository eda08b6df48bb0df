// tests/game/foundation/VxLerpTweenTest.cpp
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/VxLerpBase.h"

namespace game {
namespace {

// The `_Lerp` hook is the one place the base hands a value to a subclass, so logging it there
// shows what was passed on, separately from the `percent` field.
class RecordingLerp : public VxLerpBase {
public:
    std::vector<float> values;

protected:
    void _Lerp(float value, bool) override { values.push_back(value); }
};

class VxLerpTweenTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    double real = 0;
    RecordingLerp* lerp = engine::GameObject::Create("Lerp")->AddComponent<RecordingLerp>();

    // `real` grows by `dt` before each step, so every frame gets the real time at its own end. The
    // default of 0.25 is exact in binary: four frames add up to exactly 1 s, which the equality
    // checks on end values rely on.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) rt.Step(dt, real += dt);
    }
};

TEST_F(VxLerpTweenTest, AnimationToMovesThePercentFromWhereItIsWithEvents) {
    lerp->SetInterpolation(0.2f);
    std::vector<float> firedAt;
    VxLerpEvent e;
    e.progress = 0.5f;
    e.mEvent.AddListener([&] { firedAt.push_back(lerp->percent); });
    lerp->eventData.push_back(e);

    engine::Tween tween = lerp->AnimationTo(0.8f, 1.0f);
    EXPECT_EQ(lerp->percent, 0.2f);  // nothing moves before the next frame
    Frames(1);
    EXPECT_NEAR(lerp->percent, 0.35f, 1e-4f);  // linear: a quarter of the way from 0.2 to 0.8
    EXPECT_TRUE(firedAt.empty());
    Frames(3);
    EXPECT_FLOAT_EQ(lerp->percent, 0.8f);
    EXPECT_EQ(lerp->values.back(), 0.8f);
    ASSERT_EQ(firedAt.size(), 1u);
    // Two frames in, the percent is 0.2 + 0.6 * 2/4 = 0.5, so the listener runs in the second
    // frame and already sees the new percent.
    EXPECT_NEAR(firedAt[0], 0.5f, 1e-4f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(VxLerpTweenTest, ShowFormsRunToOneOnGameTime) {
    struct Case {
        const char* name;
        void (*start)(VxLerpBase*);
    };
    const Case cases[] = {
        {"AnimationTo(seconds)", [](VxLerpBase* l) { l->AnimationTo(1.0f); }},
        {"AnimationShow", [](VxLerpBase* l) { l->AnimationShow(1.0f); }},
        {"AnimationShowLiner", [](VxLerpBase* l) { l->AnimationShowLiner(1.0f); }},
    };
    for (const Case& c : cases) {
        lerp->SetInterpolation(0);
        c.start(lerp);
        engine::Time::timeScale = 0;  // game time stands still, and so does the tween
        Frames(4);
        engine::Time::timeScale = 1;
        EXPECT_EQ(lerp->percent, 0.0f) << c.name;
        Frames(2);
        EXPECT_NEAR(lerp->percent, 0.5f, 1e-4f) << c.name;  // linear at half time
        Frames(2);
        EXPECT_EQ(lerp->percent, 1.0f) << c.name;
        // A tween left over from one case would go on writing the percent during the next one.
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0u) << c.name;
    }
}

TEST_F(VxLerpTweenTest, AStartedTweenKeepsRunningBesideANewOne) {
    engine::Tween first = lerp->AnimationTo(1.0f, 2.0f);
    Frames(2);
    // It needs 0.5 s, two frames, so after one frame both tweens are still active and both write
    // the same percent.
    engine::Tween second = lerp->AnimationTo(0.0f, 0.5f);
    Frames(1);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    first.Kill();  // the caller owns what it started
    // One frame would finish the second tween. With the first one killed nothing else moves the
    // percent, so it stays at 0.
    Frames(3);
    EXPECT_EQ(lerp->percent, 0.0f);
}

TEST_F(VxLerpTweenTest, TheTweenDiesWithItsComponent) {
    engine::Tween tween = lerp->AnimationTo(1.0f, 1.0f);
    Frames(2);
    // Destroyed half-way through the one-second tween, so the four frames below would otherwise
    // have two more steps to write.
    engine::Destroy(lerp->gameObject());
    Frames(4);  // stepping it would write into the destroyed component
    EXPECT_FALSE(tween.IsActive());
}

// The coroutine keeps the raw `log` pointer across its suspension, so the vector must outlive the
// task. The cut to four characters turns "0.600000" into "0.60".
engine::Task AwaitShow(VxLerpBase* lerp, std::vector<std::string>* log) {
    log->push_back("start");
    co_await lerp->AnimationTo(0.6f, 0.5f);
    log->push_back("done at " + std::to_string(lerp->Interpolation()).substr(0, 4));
}

TEST_F(VxLerpTweenTest, AwaitingTheTweenResumesOnceItEnds) {
    std::vector<std::string> log;
    engine::StartTask(AwaitShow(lerp, &log));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(1);  // resumes in the frame the tween ends
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done at 0.60"}));
}

}  // namespace
}  // namespace game
