// The camera rig: preset switches at once and animated on unscaled time, the follow step
// per axis, smoothed and local, and the track's repeated begin.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/framework/NotifacitionManager.h"
#include "game/gameplay/CameraController.h"

namespace game::testing {
namespace {

// Puts a camera and its controller on one object, with a separate target to follow. The rig starts
// at {1, 5, -3} and the target at {1, 0, 2}, so the offset between them is {0, 5, -5}, the same as
// in preset 0.
class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* followed = engine::GameObject::Create("Target");
        followed->transform()->set_position({1, 0, 2});
        target = followed->transform();
        auto* go = engine::GameObject::Create("Rig");
        go->transform()->set_position({1, 5, -3});
        cam = go->AddComponent<engine::Camera>();
        cam->fieldOfView = 60;
        rig = go->AddComponent<CameraController>();
        rig->target = target;
        rig->cameraDatas = {{{0, 5, -5}, {30, 0, 0}, 60}, {{0, 8, -2}, {60, 0, 0}, 40}};
    }
    // The time scale and the observers are shared by the whole process, so both are reset here,
    // even when a test stops halfway.
    void TearDown() override {
        engine::Time::timeScale = 1;
        NotifacitionManager::getInstance()->ClearObserver();
    }
    // The clock runs on from call to call, so several calls in one test make one unbroken
    // timeline.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) rt.Step(dt, now_ += dt);
    }
    engine::Runtime rt;
    engine::Transform* target = nullptr;
    engine::Camera* cam = nullptr;
    CameraController* rig = nullptr;
    double now_ = 0;
};

TEST_F(CameraRigTest, SwitchesKeepTheCurrentIdAnimateOnUnscaledTimeAndCallBack) {
    Frames(1);
    EXPECT_EQ(rig->distance, (engine::Vector3{0, 5, -5})) << "taken from where it stood";
    int calls = 0;
    // Preset 0 is current from the start, so there is nothing to animate and the callback comes
    // before ChangeTo returns.
    rig->ChangeTo(0, true, 1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rig->distance, (engine::Vector3{0, 5, -5}));

    rig->ChangeTo(1, false, 1, [&] { ++calls; });
    EXPECT_EQ(rig->currentId, 1);
    EXPECT_EQ(rig->distance, (engine::Vector3{0, 8, -2}));
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60) << "a switch at once keeps the field of view";

    // Animated over a second while the game's time stands still: done in a second of real time.
    engine::Time::timeScale = 0;
    CameraController::ChangeTo(0, 1.0f);
    // 30 frames are half a second, so the height must lie between 8 and 5. The 32 later ones bring
    // the total just past the full second.
    Frames(30);
    EXPECT_GT(rig->distance.y, 5.01f);
    EXPECT_LT(rig->distance.y, 7.99f);
    rig->ChangeTo(0, true, 1, [&] { ++calls; });  // current id now: calls back at once
    // One call from the first request and one from this; the switch at once to preset 1 made none.
    // The running animation goes on undisturbed.
    EXPECT_EQ(calls, 2);
    Frames(32);
    EXPECT_NEAR(rig->distance.y, 5, 1e-4f);
    EXPECT_NEAR(cam->fieldOfView, 60, 1e-4f);
    EXPECT_NEAR(rig->transform()->localEulerAngles().x, 30, 1e-2f);

    int done = 0;
    rig->ChangeTo(1, true, 1, [&] { ++done; });
    Frames(30);
    EXPECT_EQ(done, 0);
    Frames(32);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(cam->fieldOfView, 40, 1e-4f);
}

TEST_F(CameraRigTest, TheFollowStepFreezesAxesSmoothsAndStaysLocal) {
    Frames(1);
    // 1 follows the target on that axis, 0 keeps the rig's own value. Target {4, 3, 6} plus the
    // offset gives {4, 8, 1}, and the frozen y leaves 5.
    rig->freezon = {1, 0, 1};
    target->set_position({4, 3, 6});
    rig->Logic(1.0f / 60);
    EXPECT_EQ(rig->transform()->position(), (engine::Vector3{4, 5, 1})) << "y kept";

    rig->freezon = {1, 1, 1};
    rig->isSmoothFollow = true;
    target->set_position({10, 3, 6});
    const engine::Vector3 before = rig->transform()->position();
    rig->Logic(1.0f / 60);
    const engine::Vector3 after = rig->transform()->position();
    EXPECT_GT(after.x, before.x);
    EXPECT_LT(after.x, 10) << "damped, not jumped";
    // Ten seconds of steps, enough for the damping to settle at target plus offset: x 10 + 0, y 3
    // + 5.
    for (int i = 0; i < 600; ++i) rig->Logic(1.0f / 60);
    EXPECT_NEAR(rig->transform()->position().x, 10, 1e-2f);
    EXPECT_NEAR(rig->transform()->position().y, 8, 1e-2f);

    rig->ConvertToLocal();
    EXPECT_EQ(rig->transform()->parent(), target);
    rig->Logic(1.0f / 60);
    // As a child of the target, the rig holds the offset as its local position.
    EXPECT_EQ(rig->transform()->localPosition(), rig->distance);
}

TEST_F(CameraRigTest, BeginningATrackTwiceShiftsThePointsTwiceAndAppendsTheReturnTwice) {
    auto* go = engine::GameObject::Create("Tracked");
    go->transform()->set_position({0, 1, 0});
    auto* track = go->AddComponent<CameraTrack>();
    // Only the two explicit calls below may begin the track.
    track->autoBegin = false;
    track->time = 1;
    track->offset = {1, 0, 0};
    track->trackData = {{0, 1, 5}, {5, 1, 5}};
    int ends = 0;
    track->Begin([&] { ++ends; });
    // The first Begin shifts both points by {1, 0, 0} and then appends the start {0, 1, 0}. The
    // second shifts all three, so the first point goes from 0 over 1 to 2, and appends the start
    // again, unshifted.
    track->Begin();
    ASSERT_EQ(track->trackData.size(), 4u);
    EXPECT_EQ(track->trackData[0], (engine::Vector3{2, 1, 5}));
    EXPECT_EQ(track->trackData[1], (engine::Vector3{7, 1, 5}));
    EXPECT_EQ(track->trackData[2], (engine::Vector3{1, 1, 0}));  // the first return point, shifted
    EXPECT_EQ(track->trackData[3], (engine::Vector3{0, 1, 0}));
    Frames(70);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(go->transform()->position().z, 0, 1e-4f) << "back at the start";
}

}  // namespace
}  // namespace game::testing
