// tests/game/gameplay/GameControllerBaseTest.cpp
#include <gtest/gtest.h>

#include <vector>

#include "FlowFixture.h"
#include "game/framework/CacheGroup.h"
#include "game/gameplay/GameControllerBase.h"

namespace game {
namespace {

/// Counts the hooks the base calls.
class ProbeController : public GameControllerBase {
public:
    void OnInit(bool) override { ++inits; }
    // Of these overrides this alone also runs the base version; the others replace it with a count
    // or a record.
    void OnGameBegin() override {
        GameControllerBase::OnGameBegin();
        ++begins;
    }
    void OnGameReload() override { ++reloads; }
    void OnGameWin() override { ++wins; }
    void OnGameFail() override { ++fails; }
    void OnGameEvent(const NotifyEvent& e) override { others.push_back(e.Cmd); }
    void Analysis_GameFail(const std::string& reason) override { reasons.push_back(reason); }
    int inits = 0, begins = 0, reloads = 0, wins = 0, fails = 0;
    std::vector<std::string> others, reasons;
};

class GameControllerBaseTest : public ::testing::Test {
protected:
    GameControllerBaseTest() {
        base = engine::GameObject::Create("Game")->AddComponent<ProbeController>();
        // Lets time pass between adding the component and the first post of a test; by then OnInit
        // has run exactly once, as HooksAndPassThrough checks.
        flow.Advance(0.1);
    }
    test::FlowWorld flow;
    ProbeController* base = nullptr;
};

TEST_F(GameControllerBaseTest, WinAndFailCountOnlyWhilePlaying) {
    struct Case {
        std::vector<std::string> cmds;  ///< "Over" posts a fail with the reason "MoveOut"
        int status, wins, fails;
    } cases[] = {
        {{"GameWin"}, 0, 0, 0},
        {{"Over"}, 0, 0, 0},
        {{"GameStart"}, 1, 0, 0},
        {{"GameStart", "GameWin"}, 102, 1, 0},
        {{"GameStart", "Over"}, 101, 0, 1},
        {{"GameStart", "GameWin", "Over"}, 102, 1, 0},  // the first result of a move decides
        {{"GameStart", "Over", "Over", "GameWin"}, 101, 0, 1},
        {{"GameStart", "GameWin", "GameStart"}, 1, 1, 0},  // a new start plays again
    };
    for (const Case& c : cases) {
        // One controller serves every row, so the status and both counters go back to zero, the
        // state in which the first two rows expect a win or a fail to be ignored.
        base->status = 0;
        base->wins = base->fails = 0;
        // "Over" needs a reason and so has its own post. Traced for GameStart, Over, Over,
        // GameWin: the status goes to 1, then 101 with one fail, and the last two posts change
        // nothing because the status is no longer 1.
        for (const std::string& cmd : c.cmds) cmd == "Over" ? test::FlowWorld::PostOver("MoveOut") : test::FlowWorld::Post(cmd);
        EXPECT_EQ(base->status, c.status) << c.cmds.size();
        EXPECT_EQ(base->wins, c.wins) << c.cmds.size();
        EXPECT_EQ(base->fails, c.fails) << c.cmds.size();
    }
}

TEST_F(GameControllerBaseTest, HooksAndPassThrough) {
    EXPECT_EQ(base->inits, 1);
    test::FlowWorld::Post("GameStart");
    test::FlowWorld::PostOver("Bomb");
    test::FlowWorld::Post("GameReload");
    test::FlowWorld::Post("GamePause");
    EXPECT_EQ(base->begins, 1);
    EXPECT_EQ(base->reloads, 1);
    EXPECT_EQ(base->reasons, std::vector<std::string>{"Bomb"});
    // Only the command without a hook of its own arrives here; start, over and reload were used up
    // by their hooks.
    EXPECT_EQ(base->others, std::vector<std::string>{"GamePause"});
}

TEST_F(GameControllerBaseTest, GoingAwayStopsListeningAndEmptiesTheDefaultCache) {
    CacheGroup* cache = CacheManager::Default();
    ASSERT_NE(cache, nullptr);
    // Stored only so that its loss can be seen after the controller is destroyed.
    cache->SetInt("LevelReward", 50);
    flow.world.rt->Destroy(base->gameObject());
    flow.Advance(0.1);
    // -1 is the fallback passed in, so getting it back means the 50 is gone, while the cache
    // itself still answers.
    EXPECT_EQ(cache->GetInt("LevelReward", -1), -1);
    test::FlowWorld::Post("GameStart");  // reaches nobody, and nothing dangles
}

}  // namespace
}  // namespace game
