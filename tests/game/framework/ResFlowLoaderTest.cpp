/*
 * Drives a loader that works through a list of steps, each asking for copies of one path under its
 * own per-frame budget, and records its callbacks as text lines so that their order can be
 * compared whole. Begin starts the first step; after that, progress comes from the frames, in
 * which the engine completes assets and the resource manager hands out copies. When a step's
 * copies are in, the step is reported and the next begins, until the final callback and the action
 * given to Begin run.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderContent.h"
#include "engine/render/ScreenCapture.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResFlowLoader.h"
#include "game/framework/ResManager.h"
#include "tests/game/framework/TestContent.h"

namespace game {
namespace {

struct Progress : IResFlowLoaderCallback {
    std::vector<std::string> calls;
    // The number left is what remains after this copy, so a step of three reports 2, 1, 0.
    void OnObjectLoad(const ResObject& target, const std::string& path, int left, const std::any& data) override {
        std::string what = target.gameObject() ? target.gameObject()->name() : target.asset() ? "asset" : "null";
        calls.push_back("object " + path + " " + what + " " + std::to_string(left) +
                        (data.has_value() ? " data" : ""));
    }
    void OnStepComplete(const std::string& path) override { calls.push_back("step " + path); }
    void OnAllComplete() override { calls.push_back("all"); }
};

struct ResFlowLoaderTest : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    testing::TestContent content;
    engine::Runtime rt;
    ResManager* res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
    PoolManager* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    Progress progress;
    double now = 0;

    ResFlowLoaderTest() {
        // The flow is handed neither manager, so both are published here for it to find.
        ResManager::instance = res;
        PoolManager::instance = pools;
        content.Template("Game/Bomb", "Bomb");
        content.Template("Effect/Smoke", "Smoke");
        // A texture step loads a sprite atlas: its file beside its PNG.
        engine::RenderContent::Install();
        content.Write("Texture/HeadTexture.json",
                      R"({"texture": "HeadTexture.png", "sprites": [{"name": "Head0", "rect": [0, 0, 2, 2]}]})");
        // Two by two pixels of four bytes each.
        const std::uint8_t pixels[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        engine::WritePng(engine::Resources::contentRoot() / "Texture/HeadTexture.png", pixels, 2, 2);
    }
    ~ResFlowLoaderTest() override {
        ResManager::instance.reset();
        PoolManager::instance.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += 1.0 / 60;
            rt.Step(1.0f / 60, now);
            res->Logic();
        }
    }
};

TEST_F(ResFlowLoaderTest, AStepWithoutABudgetHandsOutOneAFrameAndSaysSo) {
    for (int budget : {0, -3}) {
        // Cleared in each round, so the warning and the last call checked below belong to this
        // budget.
        progress.calls.clear();
        log.Clear();
        ResFlowLoader flow(&progress);
        flow.Add("Effect/Smoke", 2, budget);
        flow.Add("Game/Bomb", 1, budget, true, pools->transform());
        bool done = false;
        flow.Begin([&] { done = true; });
        // Both 0 and -3 are raised to one copy a frame, so the flow still gets to its end.
        EXPECT_EQ(res->frameLoadNum, 1) << budget;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Effect/Smoke")) << budget;
        // Three copies at one a frame, with frames to spare for the changes between steps.
        Frames(10);
        EXPECT_TRUE(done) << budget;
        EXPECT_EQ(progress.calls.back(), "all") << budget;
    }
}

TEST_F(ResFlowLoaderTest, StepsRunOneAfterAnotherWithTheirOwnBudgets) {
    engine::GameObject* board = engine::GameObject::Create("Board");
    ResFlowLoader flow(&progress);
    // The first flag makes it a pooled step and the last one picks DontDestoryPool, as the free
    // count at the end shows.
    flow.Add("Game/Bomb", 3, 2, true, pools->transform(), false);
    // Add returns the step itself, so its data can be set after it is queued; each copy's callback
    // then carries it.
    flow.Add("Effect/Smoke", 2, 5, false, board->transform()).data = std::string("fx");
    flow.AddTexture("Texture/HeadTexture");
    bool done = false;
    flow.Begin([&] { done = true; });
    // Begin applies the first step's budget at once, before a frame has run.
    EXPECT_EQ(res->frameLoadNum, 2);
    Frames(1);  // the asset arrives and two copies go out
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"object Game/Bomb Bomb 2", "object Game/Bomb Bomb 1"}));
    // The third bomb closes its step, both smokes fit into one frame under a budget of 5, and the
    // texture follows as a single asset.
    Frames(7);
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"object Game/Bomb Bomb 2", "object Game/Bomb Bomb 1", "object Game/Bomb Bomb 0",
                                        "step Game/Bomb", "object Effect/Smoke Smoke 1 data",
                                        "object Effect/Smoke Smoke 0 data", "step Effect/Smoke",
                                        "object Texture/HeadTexture asset 0", "step Texture/HeadTexture", "all"}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(flow.running());
    EXPECT_EQ(res->frameLoadNum, 1);  // the last step's budget stays
    EXPECT_EQ(pools->DontDestoryPool.FreeCount("Game/Bomb"), 3);
    EXPECT_EQ(board->childCount(), 2);  // copies of a plain step go under its parent
}

TEST_F(ResFlowLoaderTest, EmptyFlowCompletesInsideBegin) {
    ResFlowLoader flow(&progress);
    int runs = 0;
    // With no steps the callbacks run before Begin returns, so a caller must have its state ready
    // before this call.
    flow.Begin([&] { ++runs; });
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"all"}));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(flow.running());
}

TEST_F(ResFlowLoaderTest, OtherRequestsOfTheStepPathCountToo) {
    ResFlowLoader flow(&progress);
    flow.Add("Effect/Smoke", 2, 15);
    // Three copies of the path are now on their way, but the flow counts arrivals by path. The
    // foreign copy takes the count from 2 to 1, the flow's own first copy takes it to 0 and ends
    // the step, and the third copy goes unreported.
    res->LoadRes("Effect/Smoke", 1);  // someone else's copy, queued first
    flow.Begin();
    Frames(3);
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"object Effect/Smoke Smoke 1", "object Effect/Smoke Smoke 0",
                                                        "step Effect/Smoke", "all"}));
}

}  // namespace
}  // namespace game
