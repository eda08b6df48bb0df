// tests/game/data/EnergyTest.cpp
#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "game/data/TimerCountdownNode_Power.h"
#include "game/foundation/StoreTools.h"

namespace game::data::test {
namespace {

TimerCountdownNode_Power* Power(PlayerWorld& w) { return w.ticker->GetNode<TimerCountdownNode_Power>("Power"); }

/// Leaves a stored game: energy and a countdown of one period that began `ago` seconds ago
/// (PlayerWorld opens the stores first).
void StoreClosedGame(int energy, int ago, bool golden = false) {
    StoreTools::SetInt("PlayerPower", energy);
    StoreTools::SetTimeStamp("Power_timestamp", static_cast<int64_t>(kNow) - ago);
    StoreTools::SetInt("Power_time", kRestore);
    StoreTools::SetInt("Power_status", 1);
    if (golden) {
        engine::SaveFileStore::Main().Save("SettingNode_RoadMap_isGoldenActive", true, "GlobalSetting.es");
    }
}

TEST(EnergyTest, CatchUpAtStartUp) {
    struct Case {
        int energy, ago;
        bool golden;
        int energyAfter;
        bool running;
        int countdown;
    } cases[] = {
        {2, 100, false, 2, true, 500},                // still in the stored period
        {2, kRestore, false, 3, true, kRestore},      // exactly one period: it ends, the next runs
        {2, kRestore * 5 / 2, false, 4, true, 300},   // two and a half periods
        {4, kRestore * 10, false, 5, false, 0},       // never past the cap
        {7, kRestore * 10, false, 7, false, 0},       // above the cap: never lowered
        {5, kRestore * 10, true, 8, false, 0},        // the golden pass cap bounds the catch-up
        {6, kRestore * 3 / 2, true, 7, true, 300},    // above the base cap with the pass: still regenerates
    };
    for (const Case& c : cases) {
        PlayerWorld w;
        StoreClosedGame(c.energy, c.ago, c.golden);
        w.Boot();
        SCOPED_TRACE(testing::Message() << "energy " << c.energy << ", " << c.ago << " s ago");
        EXPECT_EQ(GameDefine::MaxPower(), c.golden ? 8 : 5);
        EXPECT_EQ(GameDefine::PlayerPower, c.energyAfter);
        EXPECT_EQ(w.ticker->IsRunning(Power(w)), c.running);
        EXPECT_EQ(Power(w)->status == TimerCountdownStatus::Loop, c.running);
        if (c.running) {
            EXPECT_EQ(Power(w)->countdown, c.countdown);
        }
        EXPECT_EQ(StoreTools::GetInt("PlayerPower"), c.energyAfter);
    }
}

TEST(EnergyTest, ExactlyRunOutPeriodEndsAtTheNextTickEndToEnd) {
    PlayerWorld w;
    w.Boot();
    ASSERT_EQ(GameDefine::PlayerPower, 5);
    ASSERT_TRUE(GameHelper::UsePower(true));
    EXPECT_EQ(Power(w)->countdown, kRestore);
    w.Ticks(kRestore - 1);
    EXPECT_EQ(GameDefine::PlayerPower, 4);
    w.Ticks(1);  // the period is up: one energy, and at the cap the countdown stops
    EXPECT_EQ(GameDefine::PlayerPower, 5);
    EXPECT_EQ(Power(w)->status, TimerCountdownStatus::Over);
    EXPECT_FALSE(w.ticker->IsRunning(Power(w)));
}

TEST(EnergyTest, RegenerationAcrossARestart) {
    PlayerWorld w;
    w.Boot();
    ASSERT_TRUE(GameHelper::UsePower(true));
    ASSERT_TRUE(GameHelper::UsePower(true));
    ASSERT_TRUE(GameHelper::UsePower(true));  // 2 left, one period running
    w.Ticks(100);
    w.ticker->Dump();  // the countdown's dump flushes the store
    w.Kill();
    w.clock.Advance(kRestore + 200);  // closed: one full period and a bit of the next
    w.Boot();
    EXPECT_EQ(GameDefine::PlayerPower, 3);
    // 100 + 800 seconds since the period began: one ended at 600, 300 into the next.
    EXPECT_EQ(Power(w)->countdown, kRestore - 300);
    w.Ticks(kRestore - 300);
    EXPECT_EQ(GameDefine::PlayerPower, 4);
    EXPECT_EQ(Power(w)->countdown, kRestore);
}

TEST(EnergyTest, ANewPlayerWithAnotherCapStillRegenerates) {
    PlayerWorld w(TestConfig(6, 9));
    w.Boot();
    EXPECT_EQ(GameDefine::PlayerPower, 5);  // the built-in start value
    EXPECT_EQ(GameDefine::MaxPower(), 6);
    ASSERT_TRUE(w.ticker->IsRunning(Power(w)));
    w.Ticks(kRestore);
    EXPECT_EQ(GameDefine::PlayerPower, 6);
    EXPECT_FALSE(w.ticker->IsRunning(Power(w)));
}

TEST(EnergyTest, UpdatePowerAtTheCapStopsTheCountdown) {
    PlayerWorld w;
    w.Boot();
    GameHelper::UsePower(true);
    ASSERT_TRUE(w.ticker->IsRunning(Power(w)));
    GameHelper::UpdatePower(+1, true);
    GameHelper::UpdatePower(+1, true);
    EXPECT_EQ(GameDefine::PlayerPower, 5);
    EXPECT_FALSE(w.ticker->IsRunning(Power(w)));
    GameHelper::UpdatePower(-9, false);
    EXPECT_EQ(GameDefine::PlayerPower, 0);
    EXPECT_FALSE(GameHelper::UsePower(true));
    EXPECT_FALSE(GameHelper::CanUsePower());
}

TEST(EnergyTest, UnlimitedTime) {
    PlayerWorld w;
    w.Boot();
    w.player->PowerLimitTimeStamp = static_cast<int>(kNow) + 100;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(GameHelper::UsePower(true));
    EXPECT_EQ(GameDefine::PlayerPower, 5);
    w.clock.Advance(100);  // the deadline itself is no longer unlimited
    EXPECT_FALSE(w.player->isPowerUnlimit());
    EXPECT_TRUE(GameHelper::UsePower(true));
    EXPECT_EQ(GameDefine::PlayerPower, 4);
}

}  // namespace
}  // namespace game::data::test
