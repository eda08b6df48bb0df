// tests/game/foundation/AnimationClipPlayerTest.cpp
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/foundation/AnimationClipPlayer.h"

namespace game {
namespace {

/// A player on an object whose clip moves it from x 0 to x 10 over two seconds.
class AnimationClipPlayerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    double real = 0;
    AnimationClipPlayer* player = nullptr;

    void SetUp() override {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->length = 2;
        clip->curves.push_back(
            {"", engine::ClipProperty::LocalPositionX, "", engine::AnimationCurve::Linear(0, 0, 2, 10)});
        player = engine::GameObject::Create("Clip")->AddComponent<AnimationClipPlayer>();
        player->clip = clip;
        player->time = 1;
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) rt.Step(dt, real += dt);
    }
    float x() const { return player->transform()->localPosition().x; }
    /// Notes the player's percent each time an event at `progress` fires.
    void EventAt(float progress, std::vector<float>& firedAt) {
        player->AddEventByPercent(progress, [this, &firedAt] { firedAt.push_back(player->percent); });
    }
};

TEST_F(AnimationClipPlayerTest, APassPosesTheClipByPercentAndStops) {
    std::vector<float> atStart, midway;
    EventAt(0, atStart);
    EventAt(0.5f, midway);
    player->Play(1);
    EXPECT_EQ(atStart, (std::vector<float>{0.0f}));  // starting applies 0 with events
    Frames(1);
    EXPECT_FLOAT_EQ(x(), 2.5f);  // percent 0.25 is half a second into the two-second clip
    EXPECT_TRUE(midway.empty());
    Frames(1);
    EXPECT_EQ(midway, (std::vector<float>{0.5f}));
    Frames(2);
    EXPECT_FLOAT_EQ(x(), 10.0f);
    EXPECT_FALSE(player->isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(x(), 10.0f);

    player->Init();  // clears the marks, and autoPlay starts again from 0
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(atStart.size(), 2u);
}

TEST_F(AnimationClipPlayerTest, BackwardPassesFireEventsAtTheAppliedPercent) {
    std::vector<float> firedAt;
    EventAt(0.5f, firedAt);
    player->pingPang = true;
    player->Play(2);
    Frames(4);  // forward: fires when the percent reaches 0.5
    EXPECT_EQ(firedAt, (std::vector<float>{0.5f}));
    Frames(1);  // backward: the percent starts at 0.75, already past the event
    EXPECT_EQ(firedAt, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(x(), 7.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationClipPlayerTest, StartsAndTimeBases) {
    player->SetInterpolation(1);
    player->PlayBack();
    EXPECT_EQ(x(), 0.0f);  // starting applies 0
    Frames(1);
    EXPECT_FLOAT_EQ(player->percent, 0.75f);  // then 1 - elapsed / time
    Frames(3);
    EXPECT_FALSE(player->isPlaying());

    player->PlayWithTime(0.5f, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(player->percent, 0.75f);

    player->Play(-1);
    engine::Time::timeScale = 0;
    Frames(2);
    EXPECT_EQ(player->percent, 0.0f);
    player->ignoreTimeScale = true;
    Frames(2);
    engine::Time::timeScale = 1;
    EXPECT_FLOAT_EQ(player->percent, 0.5f);
}

TEST_F(AnimationClipPlayerTest, ANewClipIsBoundBeforeItIsPosed) {
    auto other = std::make_shared<engine::AnimationClip>();
    other->length = 1;
    other->curves.push_back(
        {"", engine::ClipProperty::LocalPositionX, "", engine::AnimationCurve::Linear(0, -4, 1, 4)});
    player->SetInterpolation(1);
    EXPECT_FLOAT_EQ(x(), 10.0f);
    player->clip = other;
    player->SetInterpolation(1);
    EXPECT_FLOAT_EQ(x(), 4.0f);
    player->clip = nullptr;  // no clip: nothing is posed
    player->SetInterpolation(0);
    EXPECT_FLOAT_EQ(x(), 4.0f);
}

}  // namespace
}  // namespace game
