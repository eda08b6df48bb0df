/*
 * Tests two helpers of the task kit: chains of delayed steps and scene loading with completion
 * callbacks. A chain registers with the task manager when created, starts on Execute, and then
 * moves on as the manager is updated, at most one step an update, until it ends, fails or is
 * destroyed. The fixture updates the manager after each engine step with the same dt, so both
 * kinds of test advance by calling Frame. The scene tests build on that fixture and add three tiny
 * scenes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/framework/SceneHelper.h"
#include "game/framework/SequenceAction.h"
#include "game/framework/TaskLogic.h"

namespace game {
namespace {

/// A runtime with the task kit's manager, ticked after each engine frame as the kit does.
struct TaskFixture : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    engine::Runtime rt;
    double now = 0;

    TaskFixture() { TaskLogic::Instance = std::make_unique<TaskLogic>(); }
    ~TaskFixture() override {
        TaskLogic::Instance.reset();
        // The time scale is global and one test sets it to 0, which would otherwise leak into the
        // next.
        engine::Time::timeScale = 1;
    }
    void Frame(float dt = 0.02f) {
        now += dt;
        rt.Step(dt, now);
        // Gets the plain dt, not one scaled by timeScale, which is why delays pass even at scale
        // zero.
        TaskLogic::Instance->Update(dt);
    }
};

using SequenceActionTest = TaskFixture;

TEST_F(SequenceActionTest, StepsWaitTheirDelaysInRealTimeAtTimeScaleZero) {
    engine::Time::timeScale = 0;
    std::vector<double> ranAt;
    Frame();
    auto chain = SequenceAction::Create();
    chain->Delay(0.5f, [&] { ranAt.push_back(now); }).Delay(0.2f, [&] { ranAt.push_back(now); });
    double started = now;
    chain->Execute();
    // 60 frames of 0.02 s are 1.2 s, enough for the 0.5 s and 0.2 s delays one after the other.
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_NEAR(ranAt[0] - started, 0.5, 0.021);
    // The second delay counts from the moment the first step ran, not from Execute. The tolerance
    // is one frame plus rounding.
    EXPECT_NEAR(ranAt[1] - ranAt[0], 0.2, 0.021);
    EXPECT_FALSE(chain->registered());
    EXPECT_EQ(TaskLogic::Instance->actionCount(), 0);
    EXPECT_EQ(chain->stepCount(), 0);
}

TEST_F(SequenceActionTest, AtMostOneStepRunsAFrame) {
    std::vector<int> ran;
    auto chain = SequenceAction::Create();
    // Neither step has a delay, yet the second waits for the next update.
    chain->Do([&] { ran.push_back(1); }).Do([&] { ran.push_back(2); });
    chain->Execute();
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(SequenceActionTest, EmptyChainUnregistersOnExecuteAndAnUnexecutedOneWaits) {
    auto idle = SequenceAction::Create();
    idle->Do([] { FAIL() << "never executed"; });
    auto empty = SequenceAction::Create();
    // Create registers a chain at once, so one that is never executed stays with the manager until
    // Destory is called on it.
    EXPECT_EQ(TaskLogic::Instance->actionCount(), 2);
    empty->Execute();
    EXPECT_EQ(TaskLogic::Instance->actionCount(), 1);
    Frame();
    EXPECT_TRUE(idle->registered());
    idle->Destory();
    EXPECT_EQ(TaskLogic::Instance->actionCount(), 0);
}

TEST_F(SequenceActionTest, ChainWhoseOwnerLetGoStillRunsToItsEnd) {
    int ran = 0;
    // The pointer returned by Create is gone at the end of this statement, so the manager's own
    // hold is what keeps the chain alive.
    SequenceAction::Create()->Delay(0.05f, [&] { ++ran; }).Do([&] { ++ran; }).Execute();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(ran, 2);
}

TEST_F(SequenceActionTest, FailingStepIsReportedAndEndsTheChain) {
    int after = 0;
    auto chain = SequenceAction::Create();
    // The exception must not escape from the manager's update; it is logged and the chain drops
    // its remaining steps.
    chain->Do([] { throw std::runtime_error("step broke"); }).Do([&] { ++after; });
    chain->Execute();
    Frame();
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "step broke"));
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(chain->registered());
}

/// Scenes "Launch", "Game" and "Upgrade", each holding one object named after it.
struct SceneHelperTest : TaskFixture {
    SceneHelperTest() {
        auto& scenes = engine::SceneManager::Get();
        // The position in this list is the index taken by the integer overloads: Launch 0, Game 1,
        // Upgrade 2.
        scenes.SetBuildScenes({"Launch", "Game", "Upgrade"});
        scenes.SetSceneBuilder([](const std::string& name, engine::Scene&) {
            // Returning false tells the scene manager that there is no such scene.
            if (name != "Launch" && name != "Game" && name != "Upgrade") return false;
            engine::GameObject::Create(name + "Root");
            return true;
        });
        SceneHelper::LoadScene("Launch");
    }
    static std::string Active() { return engine::SceneManager::Get().GetActiveScene()->name(); }
};

TEST_F(SceneHelperTest, AsyncOperationsDoneInOneFrameCallBackInTheirOrder) {
    std::vector<std::string> done;
    SceneHelper::AddSceneAsync("Game", [&](engine::AsyncOperation&) { done.push_back("Game"); });
    SceneHelper::AddSceneAsync(2, [&](engine::AsyncOperation&) { done.push_back("Upgrade"); });
    // The frame limit turns a callback that never comes into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 5 && done.size() < 2; ++i) Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"Game", "Upgrade"}));
    // Launch stays loaded beside the two added scenes.
    EXPECT_EQ(engine::SceneManager::Get().sceneCount(), 3);

    SceneHelper::UnloadScene("Game", [&](engine::AsyncOperation&) { done.push_back("unloaded"); });
    for (int i = 0; i < 5 && done.size() < 3; ++i) Frame();
    EXPECT_EQ(done.back(), "unloaded");
    EXPECT_EQ(engine::SceneManager::Get().GetSceneByName("Game"), nullptr);
}

TEST_F(SceneHelperTest, ReloadReloadsTheActiveSceneNotTheFirst) {
    SceneHelper::AddScene("Game");
    SceneHelper::SetActiveScene("Game");
    EXPECT_EQ(Active(), "Game");
    // Launch was loaded first but Game is active. Reload brings back Game alone, so the scene
    // count falls from 2 to 1.
    SceneHelper::Reload();
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(engine::SceneManager::Get().sceneCount(), 1);
    SceneHelper::SetActiveScene("Nowhere");  // not loaded: reported, nothing changes
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetActiveScene: no loaded scene Nowhere"));
    EXPECT_EQ(Active(), "Game");
}

TEST_F(SceneHelperTest, LoadByIndexReplacesTheLoadedScenes) {
    // Adding keeps Launch, so two scenes are loaded until the load by index replaces them both.
    SceneHelper::AddScene(2);
    EXPECT_EQ(engine::SceneManager::Get().sceneCount(), 2);
    SceneHelper::LoadScene(1);
    EXPECT_EQ(engine::SceneManager::Get().sceneCount(), 1);
    EXPECT_EQ(Active(), "Game");
}

}  // namespace
}  // namespace game
