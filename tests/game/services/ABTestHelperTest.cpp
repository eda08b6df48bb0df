/*
 * Takes ABTestHelper through the three ways it can settle on a value: the config's update event,
 * its own check on an updater tick, and a time-out. The fixture scripts the answer and then moves
 * two clocks by hand: rc.Tick lets the config answer, UpdaterManager::I->Update runs the helper's
 * waiting. Whichever comes first fixes RemoteConfigValue and calls the listeners; whatever comes
 * later must change nothing, which calls shows.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/UpdaterManager.h"
#include "game/services/ABTestHelper.h"
#include "sdk/remoteconfig/RemoteConfig.h"

namespace game {
namespace {

struct ABTest : ::testing::Test {
    engine::CapturingLogSink log;
    sdk::RemoteConfig& rc = sdk::RemoteConfig::Current();
    ABTestHelper ab;
    int calls = 0;

    void SetUp() override {
        rc.Reset();
        UpdaterManager::I = std::make_unique<UpdaterManager>();
        ab.AddCallback([this] { ++calls; });
    }
    void TearDown() override {
        rc.Reset();
        UpdaterManager::I.reset();
        engine::Time::timeScale = 1;
    }
    // The answer is scripted before the test starts; the default given to the helper is 2, so any
    // other value must have come from the config.
    void Start(std::string value, float delay = 1) {
        rc.script.values["ab_key"] = std::move(value);
        rc.script.delaySeconds = delay;
        ab.StartAbTest("ab_key", 2);
    }
};

TEST_F(ABTest, SettlesOnceFromTheUpdateEvent) {
    Start("3");
    rc.Tick(1);
    EXPECT_EQ(ab.RemoteConfigValue, 3);
    EXPECT_EQ(calls, 1);
    UpdaterManager::I->Update(5);  // the time-out would come now: nothing more
    // A second event with another value: the first one, 3, stands.
    ab.OnRemoteConfigChange(7);
    EXPECT_EQ(ab.RemoteConfigValue, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ABTest, SettlesOnceFromThePerFrameCheck) {
    Start("4");
    rc.onRemoteConfigsUpdated = nullptr;  // the event got lost
    rc.Tick(1);
    UpdaterManager::I->Update(0.016f);
    EXPECT_EQ(ab.RemoteConfigValue, 4);
    EXPECT_TRUE(log.Contains("UpdateLogic Remote Cancel"));
    UpdaterManager::I->Update(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ABTest, SettlesOnceFromTheTimeOut) {
    Start("3");
    rc.script.answer = false;
    engine::Time::timeScale = 0;  // game time held: the wait does not run out
    UpdaterManager::I->Update(10);
    EXPECT_EQ(calls, 0);
    engine::Time::timeScale = 1;
    // The wait ends between 4.4 and 4.6 s of scaled time. The 10 s at scale 0 count for nothing,
    // or it would have ended already.
    UpdaterManager::I->Update(4.4f);
    EXPECT_EQ(calls, 0);
    UpdaterManager::I->Update(0.2f);
    EXPECT_EQ(ab.RemoteConfigValue, 2);
    EXPECT_TRUE(log.Contains("Time Cancel"));
    // The answer 3 now comes too late and must not replace the default.
    rc.script.answer = true;
    rc.Tick(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ab.RemoteConfigValue, 2);
}

TEST_F(ABTest, TextsThatAreNoIntegerGiveTheDefault) {
    struct Case {
        const char* text;
        int expected;
    };
    // The whole text has to be an integer: "3.5" gives 2, not 3, while "-1" is accepted.
    for (const Case& c : {Case{"3", 3}, Case{"Default", 2}, Case{"xDefaulty", 2}, Case{"abc", 2},
                          Case{"3.5", 2}, Case{"", 2}, Case{"-1", -1}})
        EXPECT_EQ(ABTestHelper::ParseValue(c.text, 2), c.expected) << c.text;
    Start("banana");
    rc.Tick(1);
    EXPECT_EQ(calls, 1) << "settled, not left hanging";
    EXPECT_EQ(ab.RemoteConfigValue, 2);
}

TEST_F(ABTest, ALateListenerIsCalledAtOnceAndRemovedOnesAreNot) {
    int second = 0, removed = 0;
    const int handle = ab.AddCallback([&] { ++removed; });
    ab.RemoveCallback(handle);
    Start("5");
    rc.Tick(1);
    ab.AddCallback([&] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(removed, 0);
}

TEST(ABTestHelper, WithoutAKeyThereIsNoTest) {
    ABTestHelper ab;
    int calls = 0;
    ab.AddCallback([&] { ++calls; });
    ab.StartAbTest("", 2);
    // The default 2 is not taken over either: the value stays 0.
    EXPECT_FALSE(ab.IsAbTest);
    EXPECT_EQ(ab.RemoteConfigValue, 0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game
