/*
 * Runs each kind of pool node through its own way of ending or use: a text effect driven by its
 * life time, a tween that plays in, waits, plays out and returns itself, a node that hands out a
 * typed component, and one that restores a recorded pose. The fixture writes the templates,
 * preloads one copy of each into the level pool and ticks engine, resources and pool in that order
 * every frame. The pose test builds its objects directly and does not use the pool.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/PoolManager.h"
#include "game/framework/PoolNode_Component.h"
#include "game/framework/PoolNode_Particle.h"
#include "game/framework/PoolNode_RecordTransform.h"
#include "game/framework/PoolNode_TextGUI_Effect.h"
#include "game/framework/PoolNode_TweenPlayer.h"
#include "game/framework/ResManager.h"
#include "tests/game/framework/TestContent.h"

namespace game {
namespace {

/// Pool pieces of each node kind, preloaded into the level pool.
struct PoolNodeKinds : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    testing::TestContent content;
    engine::Runtime rt;
    ResManager* res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
    PoolManager* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    double now = 0;

    PoolNodeKinds() {
        ResManager::instance = res;
        // The templates must be written before LoadRes asks for them below.
        content.Write("Effect/Label.json", R"({"name": "Label", "components": [
            {"$type": "PoolNode_TextGUI_Effect", "live": 2, "lerp": {"ref": ""}}, {"$type": "VxLerpBase"}],
            "children": [{"name": "Value", "components": [{"$type": "Text"}]}]})");
        content.Write("Effect/Pop.json", R"({"name": "Pop", "components": [
            {"$type": "PoolNode_TweenPlayer", "live": 0, "Animation": {"ref": ""}}, {"$type": "VxLerpBase"}]})");
        content.Write("Game/Flag.json", R"({"name": "Flag", "components": [
            {"$type": "PoolNode_Component"}], "children": [
            {"name": "Text", "components": [{"$type": "Text"}]}]})");
        pools->SetParent(engine::GameObject::Create("Level")->transform());
        for (const char* path : {"Effect/Label", "Effect/Pop", "Game/Flag"}) pools->LoadRes(path, 1);
        Frame();
    }
    ~PoolNodeKinds() override { ResManager::instance.reset(); }

    void Frame(float dt = 0.02f) {
        now += dt;
        rt.Step(dt, now);
        res->Logic();
        // Unlike a bare engine step, this also counts life times down, by the same dt.
        pools->UsingLogic(dt);
    }
};

TEST_F(PoolNodeKinds, TextEffectFollowsItsLifeAndRunsItsActionOnRecycle) {
    auto* label = pools->Get<PoolNode_TextGUI_Effect>("Effect/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text.get(), nullptr);  // found among its children
    int recycled = 0;
    label->SetCallback([&] { ++recycled; });
    for (int i = 0; i < 50; ++i) Frame();
    // 50 frames of 0.02 s are 1 s of a 2 s life, so 0.5; the tolerance allows one frame's share of
    // 0.01.
    EXPECT_NEAR(label->lerp->percent, 0.5f, 0.011f);
    // 101 frames make 2.02 s; the frame beyond 2 s absorbs float rounding in the summed steps.
    for (int i = 0; i < 51; ++i) Frame();
    EXPECT_FALSE(label->isLive);
    EXPECT_EQ(recycled, 1);
}

TEST_F(PoolNodeKinds, TweenPlayerPlaysInWaitsOutAndRecyclesItself) {
    // Live is 0, so the pool's timer does not end this node; its own sequence has to.
    auto* pop = pools->Get<PoolNode_TweenPlayer>("Effect/Pop");
    ASSERT_NE(pop, nullptr);
    for (int i = 0; i < 15; ++i) Frame();  // 0.3 s: in, then waiting
    EXPECT_FLOAT_EQ(pop->Animation->percent, 1);
    for (int i = 0; i < 40; ++i) Frame();  // 1.1 s: past in 0.25 + wait 0.5 + out 0.25
    EXPECT_FALSE(pop->isLive);
    EXPECT_FLOAT_EQ(pop->Animation->percent, 0);

    // A single copy was preloaded, so this Get succeeds only because the node really went back to
    // the pool.
    pop = pools->Get<PoolNode_TweenPlayer>("Effect/Pop");
    Frame();
    pop->Remove(false);
    EXPECT_FALSE(pop->isLive);
    pop->Remove(false);  // no longer live: nothing
    // A second return that queued the node again would make this 2.
    EXPECT_EQ(pools->DestoryPool.FreeCount("Effect/Pop"), 1);
}

TEST_F(PoolNodeKinds, ComponentNodeHandsOutItsScriptAsTheTypeAsked) {
    auto* flag = pools->Get<PoolNode_Component>("Game/Flag");
    ASSERT_NE(flag, nullptr);
    // A content reference to an object gives its first component, so the text is set here.
    flag->script = flag->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_NE(flag->GetRef<engine::Text>(), nullptr);
    // The script is a Text, so asking for another type throws, whereas an empty script below gives
    // null.
    EXPECT_THROW(flag->GetRef<VxLerpBase>(), std::bad_cast);
    flag->script.reset();
    EXPECT_EQ(flag->GetRef<engine::Text>(), nullptr);
}

TEST_F(PoolNodeKinds, RecordedPoseComesBackAfterAReparent) {
    engine::GameObject* object = engine::GameObject::Create("Smoke");
    auto* node = object->AddComponent<PoolNode_RecordTransform>();
    object->transform()->set_localPosition({1, 2, 3});
    object->transform()->set_localScale({2, 2, 2});
    node->Record();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->transform()->set_localPosition({10, 0, 0});
    // Keeping the world pose under a parent at x 10 would leave a local x of -9; the recorded
    // local pose puts back 1.
    node->SetParentWithRecord(other->transform());
    EXPECT_EQ(object->transform()->parent(), other->transform());
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(object->transform()->localScale().y, 2);
}

}  // namespace
}  // namespace game
