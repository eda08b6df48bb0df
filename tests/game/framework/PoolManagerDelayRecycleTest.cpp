/*
 * Checks the delayed recycling of pool nodes. Objects are posted on the recycle channel, the
 * recycler queues those that carry a pool node, and each LateLogic call works off a limited number
 * from the front. Its status reads 1 while nodes wait and 0 once the queue is empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PoolManagerDelayRecycle.h"
#include "game/framework/PoolNode.h"

namespace game {
namespace {

struct Flag : PoolNode {
    int recycled = 0;
    void Recycle(bool) override { ++recycled; }
};

TEST(PoolManagerDelayRecycle, QueuesPostedNodesAndRecyclesThemInOrderWithinTheLimit) {
    engine::Runtime rt;
    engine::Application::targetFrameRate = 0;  // no frame budget: the count alone limits a pass
    auto* recycler = engine::GameObject::Create("Recycler")->AddComponent<PoolManagerDelayRecycle>();
    EXPECT_EQ(recycler->FrameTime, 0);
    recycler->FrameTime = 1000;  // a generous budget, so the count decides
    recycler->recyleNumOneFrame = 2;

    std::vector<Flag*> nodes;
    for (int i = 0; i < 3; ++i) {
        auto* go = engine::GameObject::Create("Node");
        // The object takes ownership of the new node; the list keeps plain pointers for the
        // checks.
        nodes.push_back(static_cast<Flag*>(go->AddComponent(std::make_unique<Flag>())));
        NotifyEvent* e = NotifacitionManager::AllocateEvent();
        e->Type = NotifyType::Msg_PoolRecyleQueue;
        e->GameObj = go;  // a GameObject carrying a pool node
        NotifacitionManager::Post(e);
    }
    NotifyEvent* stray = NotifacitionManager::AllocateEvent();
    stray->Type = NotifyType::Msg_PoolRecyleQueue;
    stray->GameObj = engine::GameObject::Create("NotANode");
    NotifacitionManager::Post(stray);

    // Four objects were posted, but the last one has no pool node and is not queued.
    EXPECT_EQ(recycler->queued(), 3u);
    EXPECT_EQ(recycler->status, 1);
    // With a limit of 2, this pass recycles the first two nodes and leaves the third, so status
    // stays 1.
    recycler->LateLogic();
    EXPECT_EQ(nodes[0]->recycled + nodes[1]->recycled + nodes[2]->recycled, 2);
    EXPECT_EQ(nodes[2]->recycled, 0);
    EXPECT_EQ(recycler->status, 1);
    engine::Destroy(nodes[2]->gameObject());
    // Carries out the destruction while the node is still queued.
    rt.Step(0.016f, 0.016);
    recycler->LateLogic();  // a destroyed node is dropped, not touched
    EXPECT_EQ(recycler->status, 0);
    // The frame rate is global, so it is set again for the tests that follow.
    engine::Application::targetFrameRate = 60;
}

}  // namespace
}  // namespace game
