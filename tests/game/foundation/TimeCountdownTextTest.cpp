// tests/game/foundation/TimeCountdownTextTest.cpp
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/TimeCountdownText.h"
#include "game/foundation/TimerCountdown.h"

namespace game {
namespace {

constexpr double kStart = 1767225600;  // 2026-01-01 00:00 UTC

/// Restarts itself from its end hook while `restarts` is above 0.
class RestartingNode : public TimerCountdownNode {
public:
    using TimerCountdownNode::TimerCountdownNode;
    int restarts = 0, restartWith = 0;

protected:
    void OnEnd(bool isInit) override {
        if (!isInit && restarts > 0) {
            --restarts;
            root->Begin(key, restartWith);
        }
    }
};

/// A ticker with the countdowns "Power" and "Power_Lv"; frames of a quarter second move the
/// wall clock along with game time.
class TimeCountdownTextTest : public ::testing::Test {
protected:
    TimeCountdownTextTest() {
        engine::KeyValueStore::CloseMain();
        engine::KeyValueStore::Main().DeleteAll();
        ticker = engine::GameObject::Create("Ticker")->AddComponent<TimerCountdown>();
        power = static_cast<RestartingNode*>(ticker->RegisterNode(std::make_unique<RestartingNode>("Power")));
        ticker->RegisterNode(std::make_unique<RestartingNode>("Power_Lv"));
        rt.Step(0.25f, 0);  // the ticker's first tick, with nothing running
    }
    ~TimeCountdownTextTest() override { engine::KeyValueStore::CloseMain(); }

    /// A label object with a Text, set up as content would; Start runs at the next frame.
    TimeCountdownText* Label(const std::string& tailKey = {}) {
        auto* go = engine::GameObject::Create("Label");
        text = go->AddComponent<engine::Text>();
        auto* label = go->AddComponent<TimeCountdownText>();
        label->item = TCDItem::Power;
        label->tailKey = tailKey;
        label->defaultContent = "Full";
        return label;
    }
    /// Whole seconds of frames: one tick each.
    void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i) {
            clock.Advance(0.25);
            rt.Step(0.25f, 0);
        }
    }

    engine::ScriptedClock clock{kStart};
    engine::ScopedClock scope{clock};
    engine::Runtime rt;
    TimerCountdown* ticker = nullptr;
    RestartingNode* power = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(TimeCountdownTextTest, FollowsItsCountdownFromBeginToEnd) {
    TimeCountdownText* label = Label();
    rt.Step(0.0f, 0);  // Start: the countdown is idle
    EXPECT_EQ(label->TimerKey(), "Power");
    EXPECT_EQ(text->text(), "Full");

    ticker->Begin("Power", 125);
    EXPECT_EQ(text->text(), "02:05") << "begin shows the full time";
    Seconds(1);
    EXPECT_EQ(text->text(), "02:04");
    Seconds(64);
    EXPECT_EQ(text->text(), "01:00");

    // Forty seconds in the background: the resume pass recomputes the time from the wall
    // clock, and the next tick shows it.
    ticker->OnApplicationPause(true);
    clock.Advance(40);
    ticker->OnApplicationPause(false);
    Seconds(1);
    EXPECT_EQ(text->text(), "00:19");

    Seconds(19);
    EXPECT_EQ(power->status, TimerCountdownStatus::Over);
    EXPECT_EQ(text->text(), "Full") << "an ended countdown shows the default, not 00:00";
}

TEST_F(TimeCountdownTextTest, ARunningCountdownShowsAtStartAndAnEndHookRestartShowsTheNewTime) {
    ticker->Begin("Power", 3725);  // over an hour: the hour is dropped
    TimeCountdownText* label = Label();
    rt.Step(0.0f, 0);
    ASSERT_EQ(label->TimerKey(), "Power");
    EXPECT_EQ(text->text(), "02:05");

    power->restarts = 1;
    power->restartWith = 90;
    Seconds(3725);
    EXPECT_EQ(power->status, TimerCountdownStatus::Loop);
    EXPECT_EQ(text->text(), "01:30") << "the step notice after the end carries the new countdown";
    Seconds(90);
    EXPECT_EQ(text->text(), "Full");
}

TEST_F(TimeCountdownTextTest, OnlyNoticesOfItsOwnKeyAndNoneAfterItIsDestroyed) {
    TimeCountdownText* label = Label("Lv");
    const int listeners = ticker->OnStep.Count();
    rt.Step(0.0f, 0);
    EXPECT_EQ(label->TimerKey(), "Power_Lv");
    EXPECT_EQ(ticker->OnStep.Count(), listeners + 1);

    ticker->Begin("Power", 60);
    Seconds(2);
    EXPECT_EQ(text->text(), "Full") << "another countdown's notices leave it alone";
    ticker->Begin("Power_Lv", 30);
    Seconds(1);
    EXPECT_EQ(text->text(), "00:29");

    engine::Destroy(label);
    rt.Step(0.0f, 0);
    EXPECT_EQ(ticker->OnBegin.Count(), 0);
    EXPECT_EQ(ticker->OnStep.Count(), listeners);
    EXPECT_EQ(ticker->OnEnd.Count(), 0);
    Seconds(2);
    EXPECT_EQ(text->text(), "00:29");
}

TEST_F(TimeCountdownTextTest, AnUnknownKeyOrItemShowsTheDefault) {
    TimeCountdownText* unknown = Label("Nope");  // "Power_Nope" was never registered
    engine::Text* unknownText = text;
    TimeCountdownText* bad = Label();
    bad->item = static_cast<TCDItem>(9);  // as a bad number in content would read
    rt.Step(0.0f, 0);
    EXPECT_EQ(unknown->TimerKey(), "Power_Nope");
    EXPECT_EQ(unknownText->text(), "Full");
    EXPECT_EQ(bad->TimerKey(), "");
    EXPECT_EQ(text->text(), "Full");
    ticker->Begin("Power", 10);
    EXPECT_EQ(text->text(), "Full");
}

}  // namespace
}  // namespace game
