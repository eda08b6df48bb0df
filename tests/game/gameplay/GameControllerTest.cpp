// tests/game/gameplay/GameControllerTest.cpp
#include <gtest/gtest.h>

#include <climits>

#include <vector>

#include "FlowFixture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/data/LevelAnalytics.h"
#include "game/framework/CacheGroup.h"
#include "game/gameplay/GameController.h"

namespace game {
namespace {

/// The board as the flow sees it: records the calls and answers from its fields.
struct FakeBoard {
    // The four agents set the hammer reward: the tests expect 4 * 3 = 12 for a win.
    int agents = 4, failTimes = 0, moves = 0, seconds = 0, animatedSeconds = 0;
    int replays = 0, resumes = 0, pauses = 0, ends = 0, removes = 0;
    bool complete = false;

    // The hooks capture this object's address, so the fake must stay where it is for as long as
    // the controller can call it. Assigning a fresh FakeBoard to it clears the counters but keeps
    // the address.
    void Wire(GameController::Board& b) {
        b.Replay = [this] { ++replays; };
        b.RemoveLevel = [this] { ++removes; };
        b.GameEnd = [this] { ++ends; };
        b.Pause = [this] { ++pauses; };
        b.Resume = [this] { ++resumes; };
        b.MoveCountAdd = [this](int n) { moves += n; };
        b.TimeAdd = [this](int n) { seconds += n; };
        b.TimeAddWithAnimation = [this](int n, UIPropButton*) { animatedSeconds += n; };
        b.AgentCount = [this] { return agents; };
        // Returns the count after the increment, so the first fail reports 1.
        b.AddFailTime = [this] { return ++failTimes; };
        b.IsComplete = [this] { return complete; };
    }
};

class GameControllerTest : public ::testing::Test {
protected:
    // The config is a parameter so that a derived fixture can set result delays before the world
    // is built.
    explicit GameControllerTest(data::GameConfig config = test::FlowConfig()) : flow(config) {
        // The sink is a member of this fixture, so the destructor must put the previous one back
        // before the member goes away.
        previousSink = LevelAnalytics::Install(&analytics);
        Make();
    }
    ~GameControllerTest() override { LevelAnalytics::Install(previousSink); }

    void Make() {
        controller = engine::GameObject::Create("Game")->AddComponent<GameController>();
        board.Wire(controller->manager);
        // Records the window name alone, or name and reason joined by a colon: a win gives
        // "UIGameWin", a fail for "MoveOut" gives "UIGameFail:MoveOut".
        controller->OnResultWindow = [this](std::string_view window, const std::string& reason) {
            windows.push_back(std::string(window) + (reason.empty() ? "" : ":" + reason));
        };
        flow.Advance(0.1);
    }
    // Collects the values of the level-fail events, which hold the reported reason, in the order
    // they were sent.
    std::vector<std::string> Fails() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.events)
            if (e.kind == "Event" && e.name.ends_with("_Fail")) out.push_back(e.value);
        return out;
    }
    LevelSetting& levels() { return *LevelSetting::GetInstance(); }

    test::FlowWorld flow;
    RecordingLevelAnalytics analytics;
    LevelAnalytics* previousSink = nullptr;
    GameController* controller = nullptr;
    FakeBoard board;
    std::vector<std::string> windows;
};

TEST_F(GameControllerTest, WinPaysCoinsAndHammersAndPassesTheLevelSavedAtOnce) {
    const int money = GameDefine::money;
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::Post("GameWin");
    EXPECT_EQ(controller->status, 102);
    EXPECT_EQ(GameDefine::money, money + 50);
    // Three hammers for each of the fake board's four agents; the same 12 goes into the cache
    // below as LevelHammer.
    EXPECT_EQ(flow.building->BuildHammer, 4 * 3);
    EXPECT_EQ(CacheManager::Default()->GetInt("LevelReward"), 50);
    EXPECT_EQ(CacheManager::Default()->GetInt("LevelHammer"), 12);
    EXPECT_EQ(levels().GetLevelId(LevelType::Normal), 1);
    EXPECT_EQ(board.ends, 1);
    EXPECT_FALSE(flow.TouchOn());

    // Killed right after the win: the pass and the coins were already on disk. The store is
    // read itself: reading the player data back would fall back to the coins in memory.
    flow.world.Kill();
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Money", -1), money + 50);
    // Init runs again after the kill, so the id checked next comes from what was saved and not
    // from the session that won.
    LevelSetting::GetInstance()->Init();
    EXPECT_EQ(LevelSetting::GetInstance()->GetLevelId(LevelType::Normal), 1);
}

TEST_F(GameControllerTest, AWinOnSavedCountsAtTheirLimitKeepsThemThere) {
    // With money, hammers and level id at INT_MAX, a plain addition of the reward or of the next
    // level would overflow a signed int. The win must still go through, with the three values held
    // at the limit.
    GameDefine::money = INT_MAX;
    flow.building->BuildHammer = INT_MAX;
    levels().SetLevelId(LevelType::Normal, INT_MAX, false);
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::Post("GameWin");
    EXPECT_EQ(controller->status, 102);
    EXPECT_EQ(GameDefine::money, INT_MAX);
    EXPECT_EQ(flow.building->BuildHammer, INT_MAX);
    EXPECT_EQ(levels().GetLevelId(LevelType::Normal), INT_MAX);
}

TEST_F(GameControllerTest, PauseAndResumeAfterAWinPayNothingMore) {
    const int money = GameDefine::money;
    test::FlowWorld::Post("GameStart");
    // A complete board is what turns a resume into a win, so this gives the resume below the
    // chance to pay a second time. The status 102 has to stop it.
    board.complete = true;
    test::FlowWorld::Post("GameWin");
    ASSERT_EQ(controller->status, 102);
    test::FlowWorld::Post("GamePause");
    test::FlowWorld::Post("GameResume");
    // Without a sender, MovesAdd and TimeAdd put a failed level back into play and then check for
    // a complete board, so they are two more ways to a second payout.
    test::FlowWorld::PostInt("MovesAdd", 5);
    test::FlowWorld::PostInt("TimeAdd", 5);
    EXPECT_EQ(GameDefine::money, money + 50);
    EXPECT_EQ(flow.building->BuildHammer, 4 * 3);
    EXPECT_EQ(levels().GetLevelId(LevelType::Normal), 1) << "no level is skipped";
    EXPECT_EQ(windows, std::vector<std::string>{"UIGameWin"});
}

TEST_F(GameControllerTest, WithNoDelayTheWinWindowOpensAtOnceOnEveryLevelType) {
    for (LevelType type : {LevelType::Normal, LevelType::Challenge, LevelType::Boss, LevelType::Calendar,
                           LevelType::Mutistory, LevelType::Country}) {
        // The same controller plays through the types; each GameStart takes it from the 102 of the
        // round before back to 1.
        windows.clear();
        levels().type = type;
        // Each type is compared with its own earlier id, so the test does not depend on where a
        // type's count begins.
        const int before = levels().GetLevelId(type);
        test::FlowWorld::Post("GameStart");
        test::FlowWorld::Post("GameWin");
        EXPECT_EQ(windows, std::vector<std::string>{"UIGameWin"}) << static_cast<int>(type);
        EXPECT_EQ(levels().GetLevelId(type), before + 1) << static_cast<int>(type);
    }
}

TEST_F(GameControllerTest, FailSpendsOneEnergyAndReportsTheReasonOnlyOnRetry) {
    const int power = GameDefine::PlayerPower;
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::PostOver("MoveOut");
    EXPECT_EQ(controller->status, 101);
    EXPECT_EQ(GameDefine::PlayerPower, power - 1);
    EXPECT_EQ(CacheManager::Default()->GetInt("FailTimes"), 1);
    EXPECT_FALSE(flow.TouchOn());
    // The fail has already cost energy and opened its window, but the analytics event waits for
    // the player's choice: giving up sends the original reason, while going back sends "Back"
    // instead.
    EXPECT_TRUE(Fails().empty());
    EXPECT_EQ(windows, std::vector<std::string>{"UIGameFail:MoveOut"});

    test::FlowWorld::Post("Fail_GiveUp");  // the retry prompt's answer
    EXPECT_EQ(Fails(), std::vector<std::string>{"MoveOut"});
    EXPECT_EQ(board.replays, 1);
    EXPECT_EQ(controller->status, 1);
    EXPECT_TRUE(flow.TouchOn());
}

TEST_F(GameControllerTest, ARetryReplaysAFailedLevelOfEveryType) {
    // Every type gets the fail window and its retry prompt: none may stay on its failed board.
    for (LevelType type : {LevelType::Normal, LevelType::Calendar, LevelType::Challenge, LevelType::Boss,
                           LevelType::Mutistory, LevelType::Country}) {
        // Clears the replay count so that each type is checked for exactly one replay of its own.
        board = FakeBoard{};
        board.Wire(controller->manager);
        levels().type = type;
        test::FlowWorld::Post("GameStart");
        test::FlowWorld::PostOver("MoveOut");
        test::FlowWorld::Post("Fail_GiveUp");
        EXPECT_EQ(board.replays, 1) << static_cast<int>(type);
        EXPECT_EQ(controller->status, 1) << static_cast<int>(type);
        EXPECT_TRUE(flow.TouchOn()) << static_cast<int>(type);
    }
}

TEST_F(GameControllerTest, TheLeavePromptOfAnEndedLevelNeitherRevivesItNorRestartsItsCountdown) {
    // The back button pressed while the result window waits for its delay.
    for (const bool won : {true, false}) {
        board = FakeBoard{};
        board.Wire(controller->manager);
        test::FlowWorld::Post("GameStart");
        won ? test::FlowWorld::Post("GameWin") : test::FlowWorld::PostOver("TimeOut");
        // 102 after a win or 101 after a fail; pausing and resuming must leave either value as it
        // is, although in play a pause sets the status to 0.
        const int ended = controller->status;
        test::FlowWorld::Post("GamePause");
        test::FlowWorld::Post("GameResume");
        EXPECT_EQ(controller->status, ended) << won;
        EXPECT_EQ(board.resumes, 0) << "the countdown stays stopped";
        EXPECT_FALSE(flow.TouchOn());
        test::FlowWorld::Post("GameReset");
    }
}

TEST_F(GameControllerTest, LeavingAfterAFailReportsBackAndReturnsToNormal) {
    levels().type = LevelType::Challenge;
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::PostOver("TimeOut");
    test::FlowWorld::Post("GameCmd_GameBack");
    // The reason is "Back" and not the "TimeOut" that ended the level, because the player left
    // instead of retrying.
    EXPECT_EQ(Fails(), std::vector<std::string>{"Back"});
    EXPECT_EQ(levels().type, LevelType::Normal);
    EXPECT_EQ(board.removes, 1);
}

TEST_F(GameControllerTest, AFailOnATypeWithoutItsOwnWindowStillOpensTheFailWindow) {
    for (LevelType type : {LevelType::Boss, LevelType::Mutistory, LevelType::Country}) {
        windows.clear();
        levels().type = type;
        test::FlowWorld::Post("GameStart");
        test::FlowWorld::PostOver("Bomb");
        flow.Advance(0.1);
        EXPECT_EQ(windows, std::vector<std::string>{"UIGameFail:Bomb"}) << static_cast<int>(type);
        EXPECT_FALSE(flow.TouchOn());
        test::FlowWorld::Post("GameReset");  // the window's decline
    }
}

TEST_F(GameControllerTest, MovesAndTimeAdded) {
    // The sender is what tells a prop from an offer to keep playing; any object serves here.
    engine::GameObject* button = engine::GameObject::Create("PropButton");
    // Each row starts from a failed level, status 101 with touch off. For "TimeAdd" without a
    // sender the 5 goes to TimeAdd, the board resumes once, the status returns to 1 and touch
    // comes on. With the sender the 5 goes to TimeAddWithAnimation and the level stays failed.
    struct Case {
        const char* cmd;
        bool withSender;
        int moves, seconds, animated, status;
        bool touch;
    } cases[] = {
        {"MovesAdd", false, 5, 0, 0, 1, true},    // keep playing after a fail
        {"MovesAdd", true, 5, 0, 0, 101, false},  // a prop: moves only
        {"TimeAdd", false, 0, 5, 0, 1, true},
        {"TimeAdd", true, 0, 0, 5, 101, false},  // the time prop's fly-in
    };
    for (const Case& c : cases) {
        board = FakeBoard{};
        board.Wire(controller->manager);
        test::FlowWorld::Post("GameStart");
        test::FlowWorld::PostOver("MoveOut");
        test::FlowWorld::PostInt(c.cmd, 5, c.withSender ? button : nullptr);
        EXPECT_EQ(board.moves, c.moves) << c.cmd << c.withSender;
        EXPECT_EQ(board.seconds, c.seconds) << c.cmd << c.withSender;
        EXPECT_EQ(board.animatedSeconds, c.animated) << c.cmd << c.withSender;
        EXPECT_EQ(controller->status, c.status) << c.cmd << c.withSender;
        EXPECT_EQ(flow.TouchOn(), c.touch) << c.cmd << c.withSender;
        EXPECT_EQ(board.resumes, c.withSender ? 0 : 1) << c.cmd;
    }
}

TEST_F(GameControllerTest, ABoardCompletedWhilePausedIsWonOnResume) {
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::Post("GamePause");
    // A pause shares the value 0 with a level not yet started, and a win counts only at 1. That is
    // why the GameWin posted below is lost and the resume has to ask the board again.
    EXPECT_EQ(controller->status, 0);
    EXPECT_EQ(board.pauses, 1);
    board.complete = true;               // the last car lands during the pause
    test::FlowWorld::Post("GameWin");   // dropped: not playing
    EXPECT_EQ(controller->status, 0);
    // The resume asks IsComplete and makes up for the dropped win, so the status goes straight to
    // 102 and the level id moves on.
    test::FlowWorld::Post("GameResume");
    EXPECT_EQ(controller->status, 102);
    EXPECT_EQ(levels().GetLevelId(LevelType::Normal), 1);

    // Resuming an unfinished board only plays on.
    board.complete = false;
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::Post("GamePause");
    test::FlowWorld::Post("GameResume");
    EXPECT_EQ(controller->status, 1);
    // One resume comes from here and one from the winning resume above, so the board is resumed
    // even when it turns out to be complete.
    EXPECT_EQ(board.resumes, 2);
}

TEST_F(GameControllerTest, KeepPlayingOnACompleteBoardWins) {
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::PostOver("TimeOut");  // the time ran out as the last car drove home
    board.complete = true;
    test::FlowWorld::Post("GameWin");      // its landing: dropped, the level has failed
    EXPECT_EQ(controller->status, 101);
    // Extra moves bring the failed level back into play, and the same completeness check then wins
    // it: 101 becomes 102 with no further GameWin.
    test::FlowWorld::PostInt("MovesAdd", 5);
    EXPECT_EQ(controller->status, 102);
}

class GameControllerDelayTest : public GameControllerTest {
protected:
    // Static because its result goes to the base constructor, which runs before this object's own
    // part exists.
    static data::GameConfig Delayed() {
        data::GameConfig c = test::FlowConfig();
        c.delay_to_show_result = 2;
        c.delay_to_show_fail = 1;
        return c;
    }
    GameControllerDelayTest() : GameControllerTest(Delayed()) {}
};

TEST_F(GameControllerDelayTest, ResultWaitsForItsDelayInGameTime) {
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::Post("GameWin");
    // The 3 that pass at time scale 0 are more than the win delay of 2, so a countdown in real
    // time would open the window here.
    engine::Time::timeScale = 0;  // a video ad holds game time
    flow.Advance(3);
    engine::Time::timeScale = 1;
    EXPECT_TRUE(windows.empty());
    // Game time stands at 1.5, still short of 2; the 0.7 that follows brings it to 2.2 and the
    // window opens.
    flow.Advance(1.5);
    EXPECT_TRUE(windows.empty());
    flow.Advance(0.7);
    EXPECT_EQ(windows, std::vector<std::string>{"UIGameWin"});
}

TEST_F(GameControllerDelayTest, AResetCancelsAPendingResult) {
    // A won level is only reset, while a failed one is also tried with the answers for giving up
    // and for going back.
    struct Case {
        bool win;
        const char* cmd;
    } cases[] = {{true, "GameReset"}, {false, "GameReset"}, {false, "Fail_GiveUp"}, {false, "GameCmd_GameBack"}};
    for (const Case& c : cases) {
        windows.clear();
        levels().type = LevelType::Normal;
        test::FlowWorld::Post("GameStart");
        c.win ? test::FlowWorld::Post("GameWin") : test::FlowWorld::PostOver("Bomb");
        // Half a second is below both delays, 1 for a fail and 2 for a win, so the result is still
        // pending when the command arrives.
        flow.Advance(0.5);
        EXPECT_TRUE(controller->IsResultPending()) << c.cmd;
        test::FlowWorld::Post(c.cmd);
        EXPECT_FALSE(controller->IsResultPending()) << c.cmd;
        // Longer than either delay, so a countdown left running would show its window by now.
        flow.Advance(3);
        EXPECT_TRUE(windows.empty()) << c.cmd << c.win;
    }
}

TEST_F(GameControllerTest, ABotAnswersTheResultWindowThroughTheHook) {
    // Replaces the fixture's recorder. The answer is posted from inside the hook, so the
    // controller has to cope with a reset or a replay arriving while it is still reporting the
    // window.
    controller->OnResultWindow = [this](std::string_view window, const std::string&) {
        windows.push_back(std::string(window));
        test::FlowWorld::Post(window == GameController::kWinWindow ? "GameReset" : "Fail_GiveUp");
    };
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::PostOver("MoveOut");
    flow.Advance(0.1);
    EXPECT_EQ(board.replays, 1);
    // No new GameStart is needed: the hook's Fail_GiveUp has replayed the level, and a replay puts
    // the status back to 1.
    test::FlowWorld::Post("GameWin");
    flow.Advance(0.1);
    EXPECT_EQ(windows, (std::vector<std::string>{"UIGameFail", "UIGameWin"}));
    EXPECT_EQ(board.removes, 1);
}

}  // namespace
}  // namespace game
