// The planning bot in the gridpark executable and in-process: won levels survive a restart,
// a band with gates, keys and bombs is won by its plans, and a board that parts from the
// rules model, or stops taking taps, ends the run with a line that says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/LevelPlan.h"
#include "engine/core/Runtime.h"
#include "game/data/GameDefine.h"
#include "game/data/LevelSetting.h"
#include "game/foundation/VxTouchHelper.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

/// The gridpark executable of this build tree, beside the e2e tests' folder.
fs::path Executable() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path().parent_path() / "app" / "gridpark";
}

/// Runs the executable; its standard output, and its exit code in `rc`.
std::string RunGame(const std::string& args, int& rc) {
    std::string out;
    FILE* pipe = ::popen((Executable().string() + " " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
    rc = ::pclose(pipe);
    return out;
}

std::vector<std::string> LevelLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("level ")) lines.push_back(line);
    return lines;
}

struct Progress {
    int level = 0, money = 0, power = 0;
};

/// Boots the game in-process on the folder and reads the player's state once the level is
/// up; with `startAt` the player's Normal level is set to it (and saved) first.
Progress BootAndRead(const fs::path& data, int startAt = -1) {
    AppOptions options;
    options.dataDir = data.string();
    GameBoot game(options);
    EXPECT_TRUE(game.Start());
    EXPECT_TRUE(
        game.RunUntil([] { return GameBoot::Controller() && !GameBoot::Controller()->LevelLock; }, 60 * 20));
    if (startAt >= 0) game::LevelSetting::GetInstance()->SetLevelId(game::LevelType::Normal, startAt, true);
    return {game::LevelSetting::GetInstance()->GetLevelId(game::LevelType::Normal), game::GameDefine::money,
            game::GameDefine::PlayerPower};
}

TEST(AutoplayTest, ThreeWonLevelsSurviveARestart) {
    const fs::path data = TempFolder("data");
    const Progress before = BootAndRead(data);

    int rc = -1;
    const std::string out = RunGame("--headless --autoplay 3 --data-dir " + data.string(), rc);
    EXPECT_EQ(rc, 0) << out;
    const auto lines = LevelLines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    for (const auto& line : lines) {
        EXPECT_NE(line.find(" win moves "), std::string::npos) << line;
        EXPECT_NE(line.find(" plan "), std::string::npos) << line;
        EXPECT_NE(line.find(" frames "), std::string::npos) << line;
        EXPECT_NE(line.find("(tapped UIGameWin/Panel/Btn_Normal)"), std::string::npos)
            << "the tutorial's win windows have no meter: the plain continue" << line;
    }

    const Progress after = BootAndRead(data);
    EXPECT_EQ(after.level, before.level + 3);
    EXPECT_GT(after.money, before.money);
    EXPECT_EQ(after.power, before.power) << "no level was lost";
    // A second launch of the executable reads back what the first wrote: nothing is kept aside.
    RunGame("--headless --frames 120 --data-dir " + data.string(), rc);
    EXPECT_EQ(rc, 0);
    for (const auto& entry : fs::recursive_directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    fs::remove_all(data);
}

TEST(AutoplayTest, PastTheTutorialTheVideoIsWatchedOnceAndPaysTheMultipliedCoinsOnDisk) {
    // Level 3 is the first whose win window shows the meter.
    const fs::path data = TempFolder("data");
    const Progress before = BootAndRead(data, 3);
    int rc = -1;
    const std::string out = RunGame("--headless --autoplay 2 --data-dir " + data.string(), rc);
    EXPECT_EQ(rc, 0) << out;
    const auto lines = LevelLines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_NE(lines[0].find("(tapped UIGameWin/Panel/MoneyMuti/Btn_MutiReward, SimulatedAd/Btn_Close)"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("(tapped UIGameWin/Panel/Btn_Normal)"), std::string::npos) << "once in a run: " << lines[1];

    // Two level rewards of 50, and the video's extra: 50 times a whole multiplier less one.
    const Progress after = BootAndRead(data);
    const int extra = after.money - before.money - 2 * 50;
    EXPECT_TRUE(extra == 50 || extra == 100 || extra == 150 || extra == 200) << "extra coins " << extra;
    fs::remove_all(data);
}

TEST(AutoplayTest, ABandWithGatesKeysAndBombsIsWonMoveForMoveByItsPlans) {
    // Levels 72 to 75 hold keys with their gates and two bombs each.
    const fs::path data = TempFolder("data");
    BootAndRead(data, 72);
    int rc = -1;
    const std::string out = RunGame("--headless --autoplay 4 --data-dir " + data.string(), rc);
    EXPECT_EQ(rc, 0) << out;
    const auto lines = LevelLines(out);
    ASSERT_EQ(lines.size(), 4u) << out;
    for (size_t i = 0; i < lines.size(); ++i) {
        int id = -1, moves = -1, plan = -1;
        char result[8] = {};
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "level %d %7s moves %d plan %d", &id, result, &moves, &plan),
                  4)
            << lines[i];
        EXPECT_EQ(id, 72 + static_cast<int>(i));
        EXPECT_STREQ(result, "win");
        EXPECT_EQ(moves, plan) << "the board took the plan move for move";
        EXPECT_GE(plan, 6);
    }
    fs::remove_all(data);
}

TEST(AutoplayTest, TheDroneIsUsedOnceThroughTheHudAndThePlanStartsAgainFromTheBoard) {
    // Levels 3 and 4: past the tutorial, no bombs or keys.
    const fs::path data = TempFolder("data");
    BootAndRead(data, 3);
    int rc = -1;
    const std::string out = RunGame("--headless --autoplay 2 --data-dir " + data.string(), rc);
    EXPECT_EQ(rc, 0) << out;
    const auto lines = LevelLines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    int drones = 0;
    for (const auto& line : lines) {
        int id = -1, moves = -1, plan = -1;
        char result[8] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "level %d %7s moves %d plan %d", &id, result, &moves, &plan), 4) << line;
        EXPECT_STREQ(result, "win") << line;
        EXPECT_EQ(moves, plan) << line;
        drones += line.find(" drone ") != std::string::npos;
    }
    EXPECT_EQ(drones, 1) << out;
    fs::remove_all(data);
}

/// What the bot printed in-process, whether it failed, and the frames it ran.
struct InProcessRun {
    std::string out;
    bool failed = false;
    int frames = 0;
};

/// The bot in-process on level `level`, with `meddle` run on the board once the bot holds
/// its plan and before its first tap (with `once_playing`, once the level has started).
InProcessRun PlayWithMeddling(int level,
                              const std::function<void(game::GameManager&, const LevelPlan&)>& meddle,
                              bool once_playing = false) {
    const fs::path data = TempFolder("data");
    BootAndRead(data, level);
    InProcessRun run;
    AppOptions options;
    options.dataDir = data.string();
    GameBoot game(options);
    EXPECT_TRUE(game.Start());
    std::FILE* lines = std::tmpfile();
    AutoplayBot* bot = AutoplayBot::Create(1, lines);
    EXPECT_TRUE(game.RunUntil(
        [&] {
            const bool started = !once_playing || (GameBoot::Controller() &&
                                                   GameBoot::Controller()->status == game::GameController::kStatusPlaying);
            return (bot->Plan() != nullptr && started) || bot->failed;
        },
        60 * 20));
    if (bot->Plan() && GameBoot::Board()) meddle(*GameBoot::Board(), *bot->Plan());
    for (; run.frames < AutoplayBot::kLevelFrameBudget && bot->played == 0 && !bot->failed; ++run.frames)
        game.Frame();
    run.failed = bot->failed;
    std::rewind(lines);
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), lines)) run.out += buffer.data();
    std::fclose(lines);
    game.Stop();
    fs::remove_all(data);
    return run;
}

TEST(AutoplayTest, ABoardThatPartsFromThePlanIsReportedWithBothViews) {
    struct Case {
        const char* name;
        std::function<void(game::GameManager&, const LevelPlan&)> meddle;
        const char* expected;
    };
    const Case cases[] = {
        {"a gate where the first move ends",
         [](game::GameManager& board, const LevelPlan& plan) {
             board.GridSearch.GetGrid(plan.NextTo())->isObstacle = true;
         },
         "the board refused the move"},
        {"the first car put elsewhere behind the bot's back",
         [](game::GameManager& board, const LevelPlan& plan) {
             game::PoolNode_MoveAgent* car = board.GetAgent(plan.NextFrom());
             ASSERT_NE(car, nullptr);
             for (int x = 0; x < board.GridSearch.Width(); ++x)
                 for (int y = 0; y < board.GridSearch.Height(); ++y)
                     if (board.GridSearch.GetGridStatus({x, y}) == game::LevelGridSearch::GridStatus::None &&
                         !board.IsSite({x, y})) {
                         board.GridSearch.SetAgent(car->Pos, nullptr);
                         car->SetPos({x, y});
                         return;
                     }
         },
         "the board differs from the rules model before the move"},
    };
    for (const Case& c : cases) {
        const InProcessRun run = PlayWithMeddling(3, c.meddle);
        EXPECT_TRUE(run.failed) << c.name;
        EXPECT_NE(run.out.find("level 3 plan diverged at move 1 of "), std::string::npos)
            << c.name << ": " << run.out;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.name << ": " << run.out;
        EXPECT_NE(run.out.find("; board: cars "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("; model: cars "), std::string::npos) << run.out;
    }
}

TEST(AutoplayTest, ALevelLostToItsCountdownIsGivenUpAndRetriedThroughTheWindows) {
    const InProcessRun run = PlayWithMeddling(3, [](game::GameManager&, const LevelPlan&) {
        game::NotifacitionManager::Post(game::NotifyType::Msg_GameCmd, game::NotifySender(), "GameOver", "TimeOut");
    }, true);
    EXPECT_FALSE(run.failed) << run.out;
    EXPECT_NE(run.out.find("level 3 fail moves 0 plan "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(tapped UIGameFail/Panel/Btn_Replay, UIRetryTip/Panel/Btn_Sure)"), std::string::npos)
        << run.out;
}

TEST(AutoplayTest, ABoardThatTakesNoTapsEndsTheRunAfterTenSecondsOfGameTime) {
    // The touch catcher switched off: the bot's taps never reach the board.
    const InProcessRun run = PlayWithMeddling(
        3, [](game::GameManager&, const LevelPlan&) { game::VxTouchHelper::I->set_IsAcitve(false); });
    EXPECT_TRUE(run.failed);
    EXPECT_NE(run.out.find("level 3: no input accepted for 10 s of game time"), std::string::npos) << run.out;
    EXPECT_LT(run.frames, static_cast<int>(60 * (AutoplayBot::kIdleSeconds + 1)))
        << "long before the frame budget";
}

TEST(AutoplayTest, AShopOpenedOverTheLevelIsClosedByItsButtonAndTheLevelWon) {
    // As a pop-up does when the coins run short: the shop's dim covers the board until the
    // bot taps the shop's close button.
    const InProcessRun run = PlayWithMeddling(3, [](game::GameManager&, const LevelPlan&) {
        game::UIManager::instance->OpenUI(std::string("UIShop"), {}, true);
        ASSERT_TRUE(game::UIManager::instance->isExist("UIShop"));
    });
    EXPECT_FALSE(run.failed) << run.out;
    EXPECT_NE(run.out.find("level 3 win moves "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace gridpark::e2e
