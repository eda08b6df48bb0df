/*
 * Preloads copies of templates into a pool under a level parent, takes them out through the
 * manager, and checks how they come back: by call, by life timer, all at once, or never because
 * the pool forgot or destroyed them. A copy becomes free after the engine step has delivered its
 * template and the resource tick has handed it out, so each test runs a frame between loading and
 * taking. The fixture's frame does not advance life timers; a test that needs them calls
 * UsingLogic with its own seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResManager.h"
#include "tests/game/framework/TestContent.h"

namespace game {
namespace {

/// A resource loader, a pool manager with a parent for the level pool, and three pieces:
/// "Game/Car" (no node of its own: gets a plain one), "Game/Gate" (live 0) and "Game/Fx"
/// (live 0.5).
struct PoolTest : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    testing::TestContent content;
    // Members initialise in declaration order, so the content and the runtime exist before the
    // initialisers below create objects.
    engine::Runtime rt;
    ResManager* res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
    PoolManager* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    engine::GameObject* level = engine::GameObject::Create("Level");
    PoolGroup& group = pools->DestoryPool;
    double now = 0;

    PoolTest() {
        ResManager::instance = res;
        content.Template("Game/Car", "Car");
        content.Template("Game/Gate", "Gate", R"([{"$type": "PoolNode", "live": 0}])");
        content.Template("Game/Fx", "Fx", R"([{"$type": "PoolNode", "live": 0.5}])");
        group.SetParent(level->transform());
    }
    // The instance is static and would outlast the fixture, so it is dropped while the runtime
    // still lives.
    ~PoolTest() override { ResManager::instance.reset(); }

    void Frame() {
        now += 1.0 / 60;
        // Step comes first so that assets complete before Logic looks for them; the copies then go
        // out in the same frame.
        rt.Step(1.0f / 60, now);
        res->Logic();
    }
    void Preload(const std::string& path, int count) {
        group.LoadRes(path, count);
        Frame();
        // FreeCount is the path's total, so this helper fits a path with no free nodes yet and a
        // count within one frame's budget. A failed ASSERT leaves the helper, not the calling
        // test.
        ASSERT_EQ(group.FreeCount(path), count);
    }
};

TEST_F(PoolTest, HandsOutThePreloadedNodesThenNullAndTheFirstReturnedFirst) {
    Preload("Game/Car", 3);
    for (int i = 0; i < level->childCount(); ++i) EXPECT_FALSE(level->GetChildObject(i)->activeSelf());

    PoolNode* a = pools->Get("Game/Car");
    PoolNode* b = pools->Get("Game/Car");
    PoolNode* c = pools->Get("Game/Car");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(pools->Get("Game/Car"), nullptr);  // pools never grow
    EXPECT_EQ(pools->Get("Game/Never"), nullptr);
    EXPECT_EQ(pools->Get("Game/Car", false), nullptr);  // the other group has none
    EXPECT_TRUE(a->isLive);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->path, "Game/Car");
    EXPECT_FLOAT_EQ(a->live, 3);  // a copy without a node got a plain one

    // Returned in the opposite order to the hand-out, so b coming first below shows a queue; a
    // stack would give a.
    b->Recycle();
    a->Recycle();
    EXPECT_FALSE(b->isLive);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pools->Get("Game/Car"), b);
    EXPECT_EQ(pools->Get("Game/Car"), a);
}

TEST_F(PoolTest, NodeRecycledTwiceIsFreeOnce) {
    Preload("Game/Car", 2);
    PoolNode* a = pools->Get("Game/Car");
    a->Recycle();
    a->Recycle();
    // Had each of the three returns queued the node, the count would be 4 and the last Get below
    // would hand out a again.
    pools->Recycle(a);  // also straight through the manager
    EXPECT_EQ(group.FreeCount("Game/Car"), 2);
    PoolNode* first = pools->Get("Game/Car");
    PoolNode* second = pools->Get("Game/Car");
    EXPECT_NE(first, second);
    EXPECT_EQ(pools->Get("Game/Car"), nullptr);
}

TEST_F(PoolTest, LifeTimerRecyclesOnTheTickItRunsOut) {
    Preload("Game/Car", 1);
    Preload("Game/Gate", 1);
    PoolNode* car = pools->Get("Game/Car");  // live 3
    PoolNode* gate = pools->Get("Game/Gate");  // live 0: stays until its user returns it
    pools->UsingLogic(1);
    pools->UsingLogic(1);
    EXPECT_TRUE(car->isLive);
    // Live 3 minus three ticks of 1 reaches zero here, and the node goes back within the same
    // call.
    pools->UsingLogic(1);
    EXPECT_FALSE(car->isLive);
    EXPECT_EQ(group.UsingCount("Game/Car"), 0);
    for (int i = 0; i < 10; ++i) pools->UsingLogic(1);
    EXPECT_TRUE(gate->isLive);
    EXPECT_EQ(gate->p_status, 0);
}

TEST_F(PoolTest, NodesExpiringTogetherAreAllRecycledAndTheNextIsStillTicked) {
    Preload("Game/Fx", 3);
    PoolNode* a = pools->Get("Game/Fx");
    PoolNode* b = pools->Get("Game/Fx");
    pools->UsingLogic(0.25f);
    PoolNode* c = pools->Get("Game/Fx");
    // Live 0.5 less two ticks of 0.25 is exactly zero for a and b, while c has had one tick and
    // keeps 0.25. Removing the first two during the pass must not skip c.
    pools->UsingLogic(0.25f);  // a and b run out in this pass; c after them is ticked
    EXPECT_FALSE(a->isLive);
    EXPECT_FALSE(b->isLive);
    EXPECT_TRUE(c->isLive);
    EXPECT_FLOAT_EQ(c->leftTime, 0.25f);
    EXPECT_EQ(group.logicData.size(), 1u);
}

TEST_F(PoolTest, EachPreloadOfOnePathRunsItsOwnActionWhenItsCopiesAreIn) {
    std::vector<std::string> done;
    // Five copies at two a frame arrive as 2, 2, 1: the first request is complete after frame one,
    // the second only after frame three.
    res->frameLoadNum = 2;
    group.LoadRes("Game/Fx", 2, [&] { done.push_back("first"); });
    group.LoadRes("Game/Fx", 3, [&] { done.push_back("second"); });
    Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(group.FreeCount("Game/Fx"), 5);
    EXPECT_TRUE(group.cacheCount.empty());
}

TEST_F(PoolTest, MissingTemplateStillCountsTowardsTheAction) {
    int done = 0;
    // Both copies come back as null, yet they are counted, so a caller waiting on the action is
    // not stuck on a missing template.
    group.LoadRes("Game/Nothing", 2, [&] { ++done; });
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pools->Get("Game/Nothing"), nullptr);
}

TEST_F(PoolTest, PreloadWithoutParentLoadsNothing) {
    // The fixture gave a parent to the level group alone, so this group refuses the request before
    // anything is queued.
    PoolGroup& kept = pools->DontDestoryPool;
    kept.LoadRes("Game/Car", 2, [] { FAIL() << "no copies were asked for"; });
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "父容器为空！！！！！ 请设置"));
    EXPECT_EQ(kept.FreeCount("Game/Car"), 0);
    EXPECT_TRUE(res->resLoadCells().empty());
}

TEST_F(PoolTest, RecycleUsingRemoveAndClear) {
    Preload("Game/Car", 3);
    pools->Get("Game/Car");
    pools->Get("Game/Car");
    group.RecycleUsing();
    EXPECT_EQ(group.UsingCount("Game/Car"), 0);
    EXPECT_EQ(group.FreeCount("Game/Car"), 3);
    EXPECT_TRUE(group.logicData.empty());

    PoolNode* taken = pools->Get("Game/Car");
    group.Remove("Game/Car");
    EXPECT_EQ(pools->Get("Game/Car"), nullptr);
    EXPECT_TRUE(group.logicData.empty());
    EXPECT_TRUE(taken->gameObject()->activeSelf());  // forgotten, not touched

    Preload("Game/Gate", 2);
    pools->Clear(false);
    EXPECT_EQ(pools->Get("Game/Gate"), nullptr);
    // Three cars left behind by Remove plus the two gates.
    EXPECT_EQ(level->childCount(), 5);  // the objects stay in the scene
    // Clearing drops the parent too, so a group needs SetParent again before its next LoadRes.
    EXPECT_FALSE(group.parent);
    taken->Recycle();  // a forgotten node coming back is ignored
    EXPECT_EQ(group.FreeCount("Game/Car"), 0);
}

TEST_F(PoolTest, ClearWithDestroyDestroysTheObjects) {
    Preload("Game/Car", 2);
    PoolNode* taken = pools->Get("Game/Car");
    // The raw pointer dangles once the object is destroyed; the Ref turns false instead and can be
    // tested.
    engine::Ref<PoolNode> watch(taken);
    pools->Clear(true);
    Frame();
    EXPECT_FALSE(watch);
    EXPECT_EQ(level->childCount(), 0);
}

TEST_F(PoolTest, TypedGetFailsTheCastOnAnotherType) {
    struct Other : PoolNode {};
    Preload("Game/Car", 2);
    EXPECT_NE(pools->Get<PoolNode>("Game/Car"), nullptr);
    EXPECT_THROW(pools->Get<Other>("Game/Car"), std::bad_cast);
    // With no node to hand out there is nothing to cast, so the result is null and not an
    // exception.
    EXPECT_EQ(pools->Get<Other>("Game/Never"), nullptr);
}

}  // namespace
}  // namespace game
