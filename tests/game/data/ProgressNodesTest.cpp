// The daily and weekly progress nodes: the lucky wheel, the win streak and the road map.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "PlayerStateFixture.h"
#include "engine/core/Log.h"
#include "game/data/RoadMap.h"
#include "game/data/SettingNode_LuckyWheel.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/data/Shop.h"
#include "game/data/WinStreak.h"
#include "game/foundation/StoreTools.h"
#include "game/framework/NotifacitionManager.h"

namespace game::data::test {
namespace {

// Drives the wheel, streak and road-map nodes through a scripted clock and posted game commands,
// and checks their daily and weekly resets, rewards and saved form. ProgressWorld registers the
// tables, then BootProgress starts the game state and adds the nodes. Time only matters when a
// node checks it, at boot, on resume or in CheckTime, so a test moves the clock first and triggers
// the check second. Rewards reach the player's coins, props and energy cap, which live outside the
// progress nodes. Restart reads everything from disk again, so what it shows is what was really
// written.
constexpr int64_t kDay = 86400;
constexpr double kTuesday10 = kNow + 5 * kDay + 10 * 3600;  // 2026-01-06 10:00 UTC, a Tuesday
constexpr double kWednesday = kNow + 6 * kDay;              // 2026-01-07 00:00 UTC

// An unlock level of 0 makes the streak active from the start, because BootProgress enters level
// 0; a level of 10 keeps it locked.
GameConfig ProgressConfig(int unlock = 0) {
    GameConfig c = TestConfig(5, 8);
    c.lucky_wheel_count = 3;
    c.unlock_winStreak_level = unlock;
    c.roadMap_JumpLevel_count = 5;
    return c;
}

// The two lists run in parallel: ids {6, 11} with counts {200, 1} pay 200 of item 6 and one of
// item 11. Empty lists make a step without a box.
WinStreak Step(std::vector<int> ids, std::vector<int> counts) {
    WinStreak s;
    s.prop_id = std::move(ids);
    s.prop_count = std::move(counts);
    return s;
}

// The count is the oil needed to finish that level, one per win.
RoadMap Road(int count) {
    RoadMap r;
    r.count = count;
    return r;
}

/// The player world with the shop, lucky-wheel, win-streak and road-map nodes as at boot:
/// a ladder of 4 steps (boxes on steps 1 and 3) and a season of 5 levels.
struct ProgressWorld : PlayerWorld {
    // The tables must be in place before BootProgress adds the nodes that read them. Passing empty
    // lists gives empty tables, which the refusal test relies on.
    explicit ProgressWorld(GameConfig config = ProgressConfig(), std::vector<WinStreak> ladder = DefaultLadder(),
                           std::vector<RoadMap> season = DefaultSeason())
        : PlayerWorld(config) {
        Shop shop;  // items 0 coins, 1 drones
        shop.ShopItem = {Shop_ShopItem{}, Shop_ShopItem{}};
        // These types match the ids used in the default ladder, so a box paying item 6 gives coins
        // and one paying item 11 gives a drone.
        shop.ShopItem[0].type = 6;
        shop.ShopItem[1].type = 11;
        DataTables::GetInstance()->Add(shop);
        DataTables::GetInstance()->Add(std::move(ladder));
        DataTables::GetInstance()->Add(std::move(season));
    }
    static std::vector<WinStreak> DefaultLadder() {
        return {Step({}, {}), Step({6}, {100}), Step({}, {}), Step({6, 11}, {200, 1})};
    }
    static std::vector<RoadMap> DefaultSeason() { return {Road(1), Road(3), Road(2), Road(2), Road(4)}; }

    // Boot rebuilds the registry and the level data, so the entered level and the nodes have to
    // follow it. The pointers are refilled on every boot because the nodes of the previous one are
    // gone.
    void BootProgress() {
        Boot();
        LevelSetting::GetInstance()->SetLevelLastId(LevelType::Normal, 0, false);  // the first level entered
        shop = GlobalSetting::GetInstance()->Add<SettingNode_Shop>(false);
        wheel = GlobalSetting::GetInstance()->Add<SettingNode_LuckyWheel>(true);
        streak = GlobalSetting::GetInstance()->Add<SettingNode_WinStreak>(true);
        road = GlobalSetting::GetInstance()->Add<SettingNode_RoadMap>(true);
    }
    /// Boots again after the app was killed.
    void Restart() {
        // Changes not flushed before this are lost. The clock keeps its time, so a restart can
        // also trigger a day or week reset.
        Kill();
        BootProgress();
    }
    // Posts to whichever nodes listen rather than calling one: a single "GameWin" moves both the
    // streak and the road map.
    static void Cmd(const char* cmd) { NotifacitionManager::Post(NotifyType::Msg_GameCmd, cmd); }
    // Reads the file itself instead of asking the registry, so values still waiting in memory do
    // not show up.
    std::string SaveFileOnDisk() const {
        std::ifstream in(save.root() / "GlobalSetting.es");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    SettingNode_Shop* shop = nullptr;
    SettingNode_LuckyWheel* wheel = nullptr;
    SettingNode_WinStreak* streak = nullptr;
    SettingNode_RoadMap* road = nullptr;
};

// --- Lucky wheel ---

TEST(LuckyWheelTest, SpinsComeBackOneSecondAfterTheNextUtcMidnight) {
    struct Case {
        double now;
        int spins;  ///< after a spin spent on Tuesday
    };
    // Tuesday's stamp is its 00:00 UTC, and the refill needs more than a full day after it: at
    // Wednesday 00:00:00 the spent spin is still missing (2), one second later the wheel is full
    // (3). A clock set back two days refills nothing.
    for (Case c : {Case{kWednesday, 2}, Case{kWednesday + 1, 3}, Case{kTuesday10 - 2 * kDay, 2}}) {
        ProgressWorld w;
        w.clock.Set(kTuesday10);
        w.BootProgress();
        EXPECT_EQ(w.wheel->SpinTimes, 3) << "a first start fills the wheel";
        EXPECT_EQ(w.wheel->SpinTimeStamp, static_cast<int>(kTuesday10 - 10 * 3600));
        --w.wheel->SpinTimes;  // the wheel screen spends one
        w.wheel->Save();
        w.clock.Set(c.now);
        // Resuming through the registry makes the wheel check its time.
        GlobalSetting::GetInstance()->OnPause(false);  // back to the foreground
        EXPECT_EQ(w.wheel->SpinTimes, c.spins) << static_cast<int64_t>(c.now);
        EXPECT_EQ(w.wheel->CanTodaySpin(), c.spins > 0);
    }
}

TEST(LuckyWheelTest, AStampOfZeroRefillsAndTheDefaultIsTheTablesCount) {
    ProgressWorld w;
    w.BootProgress();
    w.wheel->SpinTimes = 0;
    w.wheel->SpinTimeStamp = 0;
    // CanTodaySpin only looks at the count; the refill waits for CheckTime even though the stamp
    // is already stale.
    EXPECT_FALSE(w.wheel->CanTodaySpin());
    w.wheel->CheckTime();
    EXPECT_EQ(w.wheel->SpinTimes, 3);
}

// --- Win streak ---

TEST(WinStreakTest, CommandsCountOnlyOnceUnlocked) {
    struct Case {
        int unlock;
        int before;
        const char* cmd;
        int after;
    };
    // While locked, neither a win nor going back changes the number. Once unlocked, a win adds one
    // up to the 4 steps of the ladder, losing the streak or going back clears it, and a reset of
    // the level leaves it alone.
    for (Case c : {Case{10, 2, "GameWin", 2}, Case{10, 2, "GameCmd_GameBack", 2}, Case{0, 0, "GameWin", 1},
                   Case{0, 4, "GameWin", 4}, Case{0, 3, "WinStreak_Over", 0}, Case{0, 3, "GameCmd_GameBack", 0},
                   Case{0, 2, "GameReset", 2}}) {
        ProgressWorld w(ProgressConfig(c.unlock));
        w.BootProgress();
        // The streak climbed to its number by wins (opening the boxes on the way).
        for (int i = 0; i < c.before && c.unlock == 0; ++i) ProgressWorld::Cmd("GameWin");
        // A locked streak takes no wins, so its number is set by hand; for an unlocked one this
        // repeats what the loop reached.
        w.streak->StreakNumber = c.before;
        // A copy taken after the climb. With 4 wins both boxes are already open and 300 coins
        // paid, so any later change comes from the tested command.
        const std::map<int, int> boxes = w.streak->BoxStatus;
        const int money = GameDefine::money;
        ProgressWorld::Cmd(c.cmd);
        EXPECT_EQ(w.streak->StreakNumber, c.after) << c.unlock << " " << c.before << " " << c.cmd;
        if (c.before == 4) {
            EXPECT_EQ(w.streak->BoxStatus, boxes) << "past the last step no box opens";
            EXPECT_EQ(GameDefine::money, money);
            EXPECT_FALSE(w.streak->ShowWinStreak());
        }
        EXPECT_EQ(w.streak->isActive(), c.unlock == 0);
    }
}

// A win opens the box of the step it completes, counted from 0: the first win completes step 0,
// which has no items, and the second completes step 1, which pays 100 coins.
TEST(WinStreakTest, TheBoxOfAStepOpensOncePaysAndReachesTheDisk) {
    ProgressWorld w;
    w.BootProgress();
    EXPECT_EQ(w.streak->BoxStatus, (std::map<int, int>{{1, 0}, {3, 0}})) << "only the steps with items";
    ProgressWorld::Cmd("GameWin");
    EXPECT_FALSE(w.streak->boxToShow());
    EXPECT_EQ(GameDefine::money, 0);
    ProgressWorld::Cmd("GameWin");
    EXPECT_TRUE(w.streak->IsBoxOpen(1));
    EXPECT_TRUE(w.streak->boxToShow());
    EXPECT_EQ(GameDefine::money, 100);
    const auto disk = nlohmann::json::parse(w.SaveFileOnDisk());
    // A map with integer keys is stored as a list of pairs under the "im" tag, here [[1,1],[3,0]].
    EXPECT_EQ(disk["SettingNode_WinStreak_BoxStatus"]["im"], (nlohmann::json{{1, 1}, {3, 0}}))
        << "the box's grant was written";
    // A second store opened on the same file sees only what reached the disk. Box and coins live
    // in different files, and both must be written or a kill could repeat or lose the payment.
    EXPECT_EQ(engine::KeyValueStore(w.StoreFile()).GetInt("Money"), 100);
    // Killed right after: the box is open and its coins were paid once.
    w.Restart();
    EXPECT_EQ(w.streak->StreakNumber, 2);
    EXPECT_TRUE(w.streak->IsBoxOpen(1));
    EXPECT_EQ(GameDefine::money, 100);
    // The streak lost and won again the same day: the box stays open, nothing is paid.
    ProgressWorld::Cmd("WinStreak_Over");
    ProgressWorld::Cmd("GameWin");
    ProgressWorld::Cmd("GameWin");
    EXPECT_EQ(GameDefine::money, 100);
    EXPECT_FALSE(w.streak->boxToShow());
}

TEST(WinStreakTest, AStepOfSeveralItemsGrantsThemAll) {
    ProgressWorld w;
    w.BootProgress();
    const int uav = w.player->PlayerProp_UAV;
    // Starting at 3 makes the next win complete step 3. Step 1 was skipped and its box never paid,
    // so the total is 200 and not 300.
    w.streak->StreakNumber = 3;
    ProgressWorld::Cmd("GameWin");
    EXPECT_EQ(GameDefine::money, 200);
    EXPECT_EQ(w.player->PlayerProp_UAV, uav + 1);
}

TEST(WinStreakTest, TheNextUtcDayClosesEveryBoxAndStartsAtZero) {
    ProgressWorld w;
    w.clock.Set(kTuesday10);
    w.BootProgress();
    w.streak->StreakNumber = 2;
    // Marks the box open without paying it, to give the day change something to close.
    w.streak->BoxStatus[1] = 1;
    w.streak->Save();
    w.clock.Set(kWednesday);
    w.streak->OnResume();
    // Midnight itself still belongs to the old day, as with the wheel; the reset comes one second
    // later.
    EXPECT_EQ(w.streak->StreakNumber, 2);
    w.clock.Set(kWednesday + 1);
    w.streak->OnResume();
    EXPECT_EQ(w.streak->StreakNumber, 0);
    EXPECT_EQ(w.streak->BoxStatus, (std::map<int, int>{{1, 0}, {3, 0}}));
}

TEST(WinStreakTest, AStoredMapWithoutAStepReadsItClosedAndAddsIt) {
    ProgressWorld w;
    w.BootProgress();
    w.streak->BoxStatus = {{1, 1}};  // saved before the ladder had step 3
    w.streak->Save();
    GlobalSetting::GetInstance()->Dump();
    w.Restart();
    // The missing step is added as closed while the stored 1 of step 1 is kept, so a longer ladder
    // does not pay old boxes again.
    EXPECT_EQ(w.streak->BoxStatus, (std::map<int, int>{{1, 1}, {3, 0}}));
    w.streak->StreakNumber = 3;
    ProgressWorld::Cmd("GameWin");
    EXPECT_TRUE(w.streak->IsBoxOpen(3));
}

// --- Road map ---

/// The season start a check at `utcSeconds` (local offset `offset`) sets, after a season
/// older than a week; in minutes.
int SeasonStartAt(double utcSeconds, int64_t offset) {
    ProgressWorld w;
    // Time and offset must be set before the boot, because the season start is worked out during
    // it.
    w.clock.Set(utcSeconds);
    w.clock.SetUtcOffset(offset);
    w.BootProgress();
    return w.road->StartTimeStamp;
}

// The weekday is taken from local time but the day start from UTC. Monday goes back 0 minutes,
// Tuesday 1440, and Sunday, weekday 0, goes back 8640 instead of forward to the next day. Offsets
// that put the two on different dates therefore move the start away from UTC Monday.
TEST(RoadMapTest, ASeasonStartsOnTheMondayOfTheLocalWeek) {
    const int jan5 = static_cast<int>((kNow + 4 * kDay) / 60);  // Monday 2026-01-05, in minutes
    struct Case {
        double now;
        int64_t offset;
        int start;
        const char* what;
    };
    const Case cases[] = {
        {kTuesday10, 0, jan5, "Tuesday: the day before"},
        {kNow + 4 * kDay + 3600, 0, jan5, "Monday: today"},
        {kNow + 10 * kDay + 3600, 0, jan5, "Sunday: six days back (8640 minutes)"},
        // Monday 08:00 at UTC+9 is Sunday 23:00 in UTC: local weekday 1, the UTC day start of that Sunday.
        {kNow + 10 * kDay + 23 * 3600, 9 * 3600, static_cast<int>((kNow + 10 * kDay) / 60), "UTC+9"},
        // Sunday 22:00 at UTC-5 is Monday 03:00 in UTC: local weekday 0, that Monday's day start - 8640.
        {kNow + 11 * kDay + 3 * 3600, -5 * 3600, static_cast<int>((kNow + 11 * kDay) / 60) - 8640, "UTC-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(SeasonStartAt(c.now, c.offset), c.start) << c.what;
}

TEST(RoadMapTest, TheSeasonEndsAfter10080MinutesAndKeepsTheGoldenProgress) {
    ProgressWorld w;
    w.clock.Set(kNow + 4 * kDay);  // Monday 00:00
    w.BootProgress();
    const int start = w.road->StartTimeStamp;
    // Each field gets a value other than its reset value, so the checks below can tell what the
    // new season clears from what it keeps.
    w.road->Level = 3;
    w.road->LevelOil = 1;
    w.road->GoldLevel = 2;
    w.road->isGoldenActive = true;
    w.road->GetStatus_Free = {1, 1, 0, 0, 0};
    w.road->GetStatus_Golden = {1, 0, 0, 0, 0};
    w.clock.Set((start + 10079) * 60.0);
    w.road->OnResume();
    EXPECT_EQ(w.road->Level, 3) << "a day start 10079 minutes on is still this season";
    // 10080 minutes are 7 * 1440, so this is the next Monday 00:00 and the first moment of a new
    // season.
    w.clock.Set((start + 10080) * 60.0);
    w.road->OnResume();
    EXPECT_EQ(w.road->StartTimeStamp, start + 10080);
    EXPECT_EQ(w.road->Level, 0);
    EXPECT_EQ(w.road->LevelOil, 0);
    EXPECT_EQ(w.road->GetStatus_Free, std::vector<int>(5, 0));
    EXPECT_EQ(w.road->GetStatus_Golden, std::vector<int>(5, 0));
    EXPECT_EQ(w.road->GoldLevel, 2);
    EXPECT_TRUE(w.road->isGoldenActive);
}

TEST(RoadMapTest, AResetNotYetSavedHappensAgainAfterARestart) {
    ProgressWorld w;
    w.clock.Set(kNow + 4 * kDay);
    w.BootProgress();
    w.road->Level = 2;
    w.road->Save();
    GlobalSetting::GetInstance()->Dump();
    w.clock.Advance(8 * kDay);
    w.road->OnResume();
    const int start = w.road->StartTimeStamp;
    EXPECT_EQ(w.road->Level, 0);
    // The disk still holds level 2 and the old start. The restart reads them, finds the season
    // over again at the same clock time and arrives at the same new start, so skipping the save
    // loses nothing.
    GlobalSetting::GetInstance()->Dump();  // not dirty: nothing was saved
    w.Restart();
    EXPECT_EQ(w.road->StartTimeStamp, start);
    EXPECT_EQ(w.road->Level, 0);
}

TEST(RoadMapTest, OilMovesTheSeasonOn) {
    ProgressWorld w;
    w.BootProgress();
    // Level 1 needs 3 oil: two wins leave 2 on the level, the third finishes it and the oil starts
    // again at 0.
    w.road->Level = 1;  // count 3
    ProgressWorld::Cmd("GameWin");
    ProgressWorld::Cmd("GameWin");
    EXPECT_EQ(w.road->Level, 1);
    EXPECT_EQ(w.road->LevelOil, 2);
    EXPECT_EQ(w.road->OilAddAmount, 1);
    ProgressWorld::Cmd("GameWin");
    EXPECT_EQ(w.road->Level, 2);
    EXPECT_EQ(w.road->LevelOil, 0);
    w.road->Level = w.road->Max();
    ProgressWorld::Cmd("GameWin");
    EXPECT_EQ(w.road->Level, 5);
    EXPECT_EQ(w.road->LevelOil, 0) << "the finished season takes no more oil";
}

TEST(RoadMapTest, FreeClaimsAndTheTimeLeft) {
    ProgressWorld w;
    w.clock.Set(kNow + 4 * kDay);  // Monday 00:00: the season starts now
    w.BootProgress();
    EXPECT_FALSE(w.road->hasFreeCollect());
    EXPECT_EQ(w.road->FreeCollectCount(), 0);
    // At level 2 the rewards of levels 0 and 1 are within reach. With both marked 1 nothing is
    // left; clearing the second leaves one to collect.
    w.road->Level = 2;
    w.road->GetStatus_Free = {1, 1, 0, 0, 0};
    EXPECT_FALSE(w.road->hasFreeCollect());
    w.road->GetStatus_Free = {1, 0, 0, 0, 0};
    EXPECT_TRUE(w.road->hasFreeCollect());
    EXPECT_EQ(w.road->FreeCollectCount(), 1);

    // 7 days less 3 days and 19 hours is 3 days and 5 hours, or 4620 minutes. The second advance
    // passes the end of the season, where the time left stops at 0 instead of going negative.
    w.clock.Advance(3 * kDay + 19 * 3600);  // 3 days and 5 hours left
    EXPECT_EQ(w.road->LeftTime(), 3 * 1440 + 5 * 60);
    EXPECT_EQ(w.road->FormatLeftTimes(), "3d 05h");
    w.clock.Advance(4 * kDay);
    EXPECT_EQ(w.road->LeftTime(), 0);
    EXPECT_EQ(w.road->FormatLeftTimes(), "0d 00h");
    // Cuts minutes down to whole days: 4337 becomes 4320.
    EXPECT_EQ(SettingNode_RoadMap::FormatMinByDay(1440 * 3 + 17), 1440 * 3);
}

TEST(RoadMapTest, ShortStoredArraysKeepTheirLengthAndReadZeroPastTheEnd) {
    ProgressWorld w;
    w.clock.Set(kNow + 4 * kDay);
    w.BootProgress();
    w.road->GetStatus_Free = {1};
    w.road->Level = 3;
    w.road->Save();
    GlobalSetting::GetInstance()->Dump();
    w.Restart();
    EXPECT_EQ(w.road->GetStatus_Free, std::vector<int>{1});
    EXPECT_EQ(w.road->FreeStatus(0), 1);
    EXPECT_EQ(w.road->FreeStatus(4), 0);
    EXPECT_EQ(w.road->FreeStatus(-1), 0);
    // Level 3 puts indexes 0 to 2 within reach. Index 0 is claimed, and 1 and 2 lie past the
    // stored array and read as 0, so two remain.
    EXPECT_EQ(w.road->FreeCollectCount(), 2);
    EXPECT_TRUE(w.road->hasFreeCollect());
}

TEST(ProgressNodesTest, EmptyTablesAreRefusedAndPlayGoesOn) {
    // The sink must exist before the boot, since the errors about empty tables are logged while
    // the nodes start.
    engine::CapturingLogSink log;
    ProgressWorld w(ProgressConfig(), {}, {});
    w.BootProgress();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the WinStreak table has no rows"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the RoadMap table has no rows"));
    ProgressWorld::Cmd("GameWin");
    EXPECT_EQ(w.streak->StreakNumber, 0);
    EXPECT_EQ(w.road->Level, 0);
    EXPECT_EQ(w.road->Max(), 0);
    EXPECT_EQ(w.road->Row(0), nullptr);
    EXPECT_TRUE(w.road->isActive());
    EXPECT_TRUE(w.streak->isActive()) << "unlocked keeps its meaning";
    // A jump of 5 levels has nowhere to go without rows, so the level stays at 0.
    w.shop->ApplyItemFromType(14, 5);
    EXPECT_EQ(w.road->Level, 0);
}

// --- Grants through the road map ---

TEST(ProgressNodesTest, TheGoldenPassRaisesTheCapAndGrantsTheDifference) {
    ProgressWorld w;
    w.BootProgress();
    GameDefine::PlayerPower = 5;
    // Item type 1 switches the golden pass on. The cap rises from 5 to 8 and the difference of 3
    // is added to the energy: 5 + 3 = 8.
    w.shop->ApplyItemFromType(1, 1);
    EXPECT_TRUE(w.road->isGoldenActive);
    EXPECT_EQ(GameDefine::PowerMaxId, 1);
    EXPECT_EQ(GameDefine::MaxPower(), 8);
    EXPECT_EQ(GameDefine::PlayerPower, 8);
    w.shop->DumpAll();
    w.Restart();
    EXPECT_TRUE(w.road->isGoldenActive);
    EXPECT_EQ(GameDefine::PowerMaxId, 1) << "the cap follows the pass after a restart";
    EXPECT_EQ(GameDefine::PlayerPower, 8);
}

TEST(ProgressNodesTest, TheJumpSkipsLevelsUpToTheEndOfTheSeason) {
    ProgressWorld w;
    w.BootProgress();
    w.road->Level = 2;  // 3 rows from the end
    w.road->LevelOil = 1;
    // 2 + 5 would be 7, but the level stops at the 5 rows of the season, and the oil collected on
    // the level left behind is dropped.
    w.shop->ApplyItemFromType(14, 5);
    EXPECT_EQ(w.road->Level, 5);
    EXPECT_EQ(w.road->LevelOil, 0);
}

TEST(ProgressNodesTest, TheSaveFileKeysMatchTheGoldenFile) {
    ProgressWorld w;
    w.clock.Set(kNow + 4 * kDay);
    w.BootProgress();
    w.streak->StreakNumber = 2;
    w.streak->BoxStatus[1] = 1;
    w.road->Level = 1;
    w.road->LevelOil = 2;
    w.road->GetStatus_Free = {1, 0, 0, 0, 0};
    // The casts give the list one element type; three different node pointer types would not
    // deduce.
    for (GlobalSettingNode* node : {static_cast<GlobalSettingNode*>(w.wheel), static_cast<GlobalSettingNode*>(w.streak),
                                    static_cast<GlobalSettingNode*>(w.road)})
        node->Save();
    GlobalSetting::GetInstance()->Dump();
    std::ifstream written(w.save.root() / "GlobalSetting.es");
    std::ifstream golden(std::filesystem::path(GRIDPARK_SOURCE_DIR) / "tests/game/data/golden/ProgressNodes.es");
    ASSERT_TRUE(written && golden);
    nlohmann::json doc = nlohmann::json::parse(written);
    // Drops the player node's keys, which share this file but are not part of this golden listing.
    // Erasing returns the next iterator, so the loop advances only when it keeps a key.
    for (auto it = doc.begin(); it != doc.end();)
        it = it.key().rfind("SettingNode_PlayerSetting_", 0) == 0 ? doc.erase(it) : std::next(it);
    EXPECT_EQ(doc, nlohmann::json::parse(golden));
    // The road map writes its keys in this order.
    EXPECT_EQ(std::vector<std::string_view>(std::begin(SettingNode_RoadMap::kKeys), std::end(SettingNode_RoadMap::kKeys)),
              (std::vector<std::string_view>{"StartTimeStamp", "Level", "GoldLevel", "LevelOil", "GetStatus_Golden",
                                             "GetStatus_Free", "isGoldenActive"}));
}

}  // namespace
}  // namespace game::data::test
