// Daily and weekly progress through real play: the bot wins three levels with the win
// streak unlocked from the start, and the wall clock moves the days and the week on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_LuckyWheel.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/SettingNode_WinStreak.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

// Plays three levels with the bot on a fixed Tuesday, then boots the game three more times on the
// same data folder to see what was kept and what turned over. The folder carries the progress
// between boots, the scripted clock supplies the date, and one log sink outlives the games so that
// box payments can be counted. The order matters: the same-day boot spends a spin and writes it,
// the Wednesday boot needs that spent spin to show the daily refill, and the last boot needs the
// season left by the earlier ones.
constexpr double kDay = 86400;
constexpr double kTuesday10 = 1767225600 + 5 * kDay + 10 * 3600;  // 2026-01-06 10:00 UTC
constexpr double kWednesday = 1767225600 + 6 * kDay;              // 2026-01-07 00:00 UTC
// Season starts are kept in minutes, not seconds: 1767225600 / 60 + 4 * 1440 = 29459520, which
// fits an int.
constexpr int kMondayMinutes = static_cast<int>((1767225600 + 4 * kDay) / 60);  // 2026-01-05

struct Nodes {
    game::SettingNode_LuckyWheel* wheel;
    game::SettingNode_WinStreak* streak;
    game::SettingNode_RoadMap* road;
};

/// The game booted on the folders until the first level is up; the progress nodes.
Nodes BootToLevel(GameBoot& game) {
    // EXPECT is used because gtest's ASSERT macros need a function that returns void. A failed
    // boot therefore goes on to return what it has, and the callers assert on the pointers.
    EXPECT_TRUE(game.Start());
    EXPECT_TRUE(game.RunUntil([] { return GameBoot::Controller() && !GameBoot::Controller()->LevelLock; }, 60 * 20));
    auto* settings = game::GlobalSetting::I.get();
    if (!settings) return {};
    return {settings->Get<game::SettingNode_LuckyWheel>(), settings->Get<game::SettingNode_WinStreak>(),
            settings->Get<game::SettingNode_RoadMap>()};
}

TEST(ProgressTest, WinsClimbTheStreakAndTheSeasonAndTheCalendarTurnsThemOver) {
    const fs::path data = TempFolder("data");
    const fs::path content = CopyShippedContent();
    ReplaceInFile(content / "Data" / "GameConfig.json", "\"unlock_winStreak_level\": 10",
                  "\"unlock_winStreak_level\": 0");
    AppOptions options;
    options.dataDir = data.string();
    options.contentDir = content.string();
    // The clock is declared before its scope and both before the games, so they outlive every game
    // in this test.
    engine::ScriptedClock clock(kTuesday10);
    engine::ScopedClock scoped(clock);

    engine::CapturingLogSink log;
    {
        GameBoot game(options);
        Nodes n = BootToLevel(game);
        ASSERT_TRUE(n.wheel && n.streak && n.road);
        // The bot's report goes to the null device. The wait below also ends on a failure, which
        // is why `failed` is asserted separately.
        AutoplayBot* bot = AutoplayBot::Create(3, std::fopen("/dev/null", "w"));
        ASSERT_TRUE(game.RunUntil([&] { return bot->played >= 3 || bot->failed; }, 3 * AutoplayBot::kLevelFrameBudget));
        ASSERT_FALSE(bot->failed);
        std::fclose(bot->out);
        // The bot still holds the pointer just closed, so it gets a valid stream again before Quit
        // runs.
        bot->out = stdout;
        game.Quit();  // the bot's run ends as the executable ends it
    }
    const int money = game::GameDefine::money;
    int boxGrants = 0;
    for (const auto& e : log.Entries()) boxGrants += e.message.find("ApplyItem Item 6 100") != std::string::npos;
    EXPECT_EQ(boxGrants, 1) << "the step-1 box paid its 100 coins once";

    {
        GameBoot game(options);
        Nodes n = BootToLevel(game);
        ASSERT_TRUE(n.wheel && n.streak && n.road);
        EXPECT_EQ(n.streak->StreakNumber, 3);
        EXPECT_TRUE(n.streak->IsBoxOpen(1));
        EXPECT_FALSE(n.streak->IsBoxOpen(3));
        EXPECT_EQ(n.road->Level, 2);
        EXPECT_EQ(n.road->LevelOil, 1);
        // The season is stamped with the Monday of the week, not with the Tuesday on which it was
        // first played.
        EXPECT_EQ(n.road->StartTimeStamp, kMondayMinutes);
        EXPECT_EQ(n.wheel->SpinTimes, 3);
        EXPECT_EQ(game::GameDefine::money, money) << "nothing more was paid at the start";
        // A spin spent as the wheel screen spends it: through the node, then written.
        --n.wheel->SpinTimes;
        // Save and DumpAll both come before the read, as the checks below look at the file itself:
        // 3 spins less 1 must be there as 2.
        n.wheel->Save();
        game::GlobalSetting::I->Get<game::SettingNode_Shop>()->DumpAll();
        std::ifstream in(data / "GlobalSetting.es");
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(file["SettingNode_WinStreak_StreakNumber"]["i"], 3);
        EXPECT_EQ(file["SettingNode_WinStreak_BoxStatus"]["im"][0], (nlohmann::json{1, 1}));
        EXPECT_EQ(file["SettingNode_RoadMap_Level"]["i"], 2);
        EXPECT_EQ(file["SettingNode_RoadMap_LevelOil"]["i"], 1);
        EXPECT_EQ(file["SettingNode_LuckyWheel_SpinTimes"]["i"], 2);
    }
    // Dropping the first payment lets the later check for no further payment cover just the
    // Wednesday boot.
    log.Clear();

    clock.Set(kWednesday + 1);  // one second past the next UTC midnight
    {
        GameBoot game(options);
        Nodes n = BootToLevel(game);
        ASSERT_TRUE(n.wheel && n.streak && n.road);
        EXPECT_EQ(n.streak->StreakNumber, 0);
        EXPECT_FALSE(n.streak->IsBoxOpen(1));
        EXPECT_EQ(n.wheel->SpinTimes, 3) << "the spin spent yesterday came back";
        EXPECT_EQ(n.road->Level, 2) << "the season goes on";
        EXPECT_EQ(n.road->LevelOil, 1);
    }
    EXPECT_FALSE(log.Contains("ApplyItem Item 6 100")) << "no box pays again";

    // From Wednesday 7 January to Wednesday 14 January, so the expected season start moves by 7 *
    // 1440 = 10080 minutes to Monday the 12th.
    clock.Advance(7 * kDay);  // the next week's Wednesday
    {
        GameBoot game(options);
        Nodes n = BootToLevel(game);
        ASSERT_TRUE(n.road);
        EXPECT_EQ(n.road->StartTimeStamp, kMondayMinutes + 7 * 1440) << "the new season began on that Monday";
        EXPECT_EQ(n.road->Level, 0);
        EXPECT_EQ(n.road->LevelOil, 0);
    }
    fs::remove_all(data);
    fs::remove_all(content);
}

}  // namespace
}  // namespace gridpark::e2e
