/*
 * Drives a TaskLogic by hand, one Update per simulated frame, and checks which actions, timers and
 * operation callbacks run and in what order. Test actions write their names to one shared log,
 * which the fixture empties, along with resetting the engine clock, before each test. Frame moves
 * the real-time clock first and updates the tasks after it, so the update sees the new time. The
 * async test steps a Runtime instead, so that its scene loads can progress.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/framework/TaskLogic.h"

namespace game {
namespace {

std::vector<std::string> g_log;

struct Act : IAction {
    std::string name;
    std::function<void()> action;
    explicit Act(std::string n) : name(std::move(n)) {}
    void Update() override {
        // Logged before the callback runs, so a turn whose callback throws still shows up.
        g_log.push_back(name);
        if (action) action();
    }
    void Init() override {}
    void Destory() override {}
};

struct TaskLogicTest : ::testing::Test {
    engine::CapturingLogSink log;
    TaskLogic tasks;
    TaskLogicTest() {
        g_log.clear();
        engine::Time::Reset();
    }
    void Frame(float dt = 0.1f) {
        engine::Time::realtimeSinceStartup += dt;
        tasks.Update(dt);
    }
};

TEST_F(TaskLogicTest, ActionsLeavingOrJoiningDuringThePassMissNoTurn) {
    Act a("a"), b("b"), c("c"), late("late");
    b.action = [&] {
        tasks.RemoveAction(&a);  // already ran
        tasks.RemoveAction(&b);  // itself: c must still get its turn
        tasks.AddAction(&late);  // joins this pass
    };
    tasks.AddAction(&a);
    tasks.AddAction(&b);
    tasks.AddAction(&c);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "b", "c", "late"}));
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"c", "late"}));
}

TEST_F(TaskLogicTest, AThrowingActionIsLoggedAndDropped) {
    Act bad("bad"), ok("ok");
    bad.action = [] { throw std::runtime_error("step broke"); };
    tasks.AddAction(&bad);
    tasks.AddAction(&ok);
    Frame();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"bad", "ok", "ok"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "step broke"));
    EXPECT_EQ(tasks.actionCount(), 1);
}

TEST_F(TaskLogicTest, TimersRunOnlyWhileRunningAtTheCheckInterval) {
    // Longer than one 0.1 s frame, yet the first frame after Resume is expected to make a check.
    tasks.checkDelay = 0.15f;
    std::vector<std::string> fired;
    tasks.AddTask("half", 0.5f, [&](TaskNode& n) { fired.push_back(n._data); });
    const int last = tasks.AddTask(9.0f, [&](TaskNode&) { fired.push_back("late"); });
    EXPECT_EQ(last, 1);
    for (int i = 0; i < 10; ++i) Frame();  // paused: nothing
    EXPECT_TRUE(fired.empty());
    tasks.Resume();
    Frame();  // 1.1 s since added: due at this check
    EXPECT_EQ(fired, (std::vector<std::string>{"half"}));
    EXPECT_EQ(tasks.taskCount(), 1);
    // The number is a position, not a lasting id: "late" was added as 1 and is 0 now that "half"
    // has left. With isComplete its callback runs although its 9 s are not up.
    tasks.RemoveTask(0, /*isComplete=*/true);
    EXPECT_EQ(fired, (std::vector<std::string>{"half", "late"}));
    tasks.RemoveTask(3, true);  // no such node
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RemoveTask"));
}

TEST_F(TaskLogicTest, DoneOperationsCallBackInTheOrderTheyStarted) {
    engine::Runtime rt;
    engine::SceneManager::Get().SetSceneBuilder([](const std::string&, engine::Scene&) { return true; });
    std::vector<std::string> done;
    auto a = engine::SceneManager::Get().LoadSceneAsync("A", engine::LoadSceneMode::Additive);
    auto b = engine::SceneManager::Get().LoadSceneAsync("B", engine::LoadSceneMode::Additive);
    // The throwing callback is registered first, so the two after it show that a throw doesn't end
    // the pass.
    tasks.AddAsyncOperation(b, [&](engine::AsyncOperation&) { throw std::runtime_error("bad callback"); });
    tasks.AddAsyncOperation(a, [&](engine::AsyncOperation&) { done.push_back("a"); });
    tasks.AddAsyncOperation(b, [&](engine::AsyncOperation&) { done.push_back("b"); });
    // Bounded, so a load that never finishes fails the count check below instead of hanging the
    // test.
    for (int i = 0; i < 5 && tasks.asyncOperationCount() > 0; ++i) {
        rt.Step(0.02f, engine::Time::realtimeSinceStartup + 0.02);
        tasks.Update(0.02f);
    }
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tasks.asyncOperationCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad callback"));
}

}  // namespace
}  // namespace game
