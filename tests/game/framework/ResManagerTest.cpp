/*
 * Checks the queue that turns load requests into callbacks and bus messages. Requests wait until
 * the queued assets have arrived, then a tick hands copies out in request order, up to a budget
 * per frame shared by all of them, and a final "All" message follows when the queue is empty. Each
 * test queues requests, runs frames and compares what the receiver and the bus recorded. The later
 * tests disturb that path with missing assets, requests made inside a callback, throwing or
 * vanished receivers and a destroyed manager.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/TextAsset.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/ResManager.h"
#include "tests/game/framework/TestContent.h"

namespace game {
namespace {

/// Everything a receiver or the bus saw, as "path:name" lines ("path:null" for nothing).
struct Seen : IResLoadCallback {
    std::vector<std::string> loads;
    std::vector<std::string> bus;
    std::string throwOn;  ///< OnLoad throws for this object name.
    std::function<void()> onFirst;

    void OnLoad(const std::string& path, const ResObject& obj, const std::any& data) override {
        loads.push_back(path + ":" + Name(obj) + (data.has_value() ? "+data" : ""));
        // The hook is emptied before it runs, so it fires once even if it leads to another load.
        if (onFirst) std::exchange(onFirst, nullptr)();
        // The line is recorded before the throw, so loads also lists the copies whose receiver
        // failed.
        if (!throwOn.empty() && Name(obj) == throwOn) throw std::runtime_error("receiver broke");
    }
    void OnBus(NotifyEvent& e) { bus.push_back(e.Cmd + ":" + Name(ResObject::FromMessage(e))); }

    static std::string Name(const ResObject& obj) {
        if (obj.gameObject()) return obj.gameObject()->name();
        if (obj.asset()) return obj.asset()->kind();
        return "null";
    }
};

struct ResManagerTest : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    testing::TestContent content;
    engine::Runtime rt;
    ResManager* res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
    Seen seen;
    double now = 0;

    ResManagerTest() {
        content.Template("Game/Car", "Car");
        content.Template("Game/Key", "Key");
        content.Write("Data/Table.txt", "rows");
        NotifacitionManager::AddObserver(NotifyType::Msg_Resouce_Load, {&seen, &Seen::OnBus});
    }
    ~ResManagerTest() override {
        // The bus is static and outlives the fixture; without this it would keep a pointer to a
        // dead receiver.
        NotifacitionManager::RemoveObserver(NotifyType::Msg_Resouce_Load, {&seen, &Seen::OnBus});
    }

    /// One frame: assets complete in the engine's pass, then the resource kit's tick.
    void Frame() {
        now += 1.0 / 60;
        rt.Step(1.0f / 60, now);
        res->Logic();
    }
};

TEST_F(ResManagerTest, HandsOutInRequestOrderOnceEveryQueuedAssetArrived) {
    res->LoadRes("Game/Car", 2, &seen, true, std::any(7));
    res->LoadRes("Data/Table", 1, &seen, false);
    // No engine step has run, so no asset can have completed and this tick must leave the queue as
    // it is.
    res->Logic();  // nothing has arrived yet
    EXPECT_TRUE(seen.loads.empty());
    EXPECT_EQ(res->status, 0);

    Frame();
    EXPECT_EQ(seen.loads, (std::vector<std::string>{"Game/Car:Car+data", "Game/Car:Car+data",
                                                    "Data/Table:TextAsset"}));
    // Each object is announced as it goes out, and the closing message carries no object.
    EXPECT_EQ(seen.bus, (std::vector<std::string>{"Game/Car:Car", "Game/Car:Car", "Data/Table:TextAsset",
                                                  "All:null"}));
    EXPECT_TRUE(res->resLoadCells().empty());
    EXPECT_EQ(res->number, 0);
    EXPECT_EQ(res->status, 0);

    Frame();  // "All" once
    EXPECT_EQ(seen.bus.size(), 4u);
}

TEST_F(ResManagerTest, BudgetSpreadsCopiesOverFramesEachFollowedByItsMessage) {
    res->LoadRes("Game/Car", 50, &seen);
    // This frame delivers the first batch; each turn of the loop records the frame before it and
    // then runs the next.
    Frame();
    std::vector<size_t> perFrame;
    size_t before = 0;
    for (int i = 0; i < 5; ++i) {
        perFrame.push_back(seen.loads.size() - before);
        before = seen.loads.size();
        Frame();
    }
    // 50 copies at the default budget of 15 leave 5 for the fourth frame and nothing for the
    // fifth.
    EXPECT_EQ(perFrame, (std::vector<size_t>{15, 15, 15, 5, 0}));
    ASSERT_EQ(seen.bus.size(), 51u);
    EXPECT_EQ(seen.bus.back(), "All:null");
    for (size_t i = 0; i < 50; ++i) EXPECT_EQ(seen.bus[i], "Game/Car:Car");
}

TEST_F(ResManagerTest, BudgetIsSharedByAllRequestsInOrder) {
    res->frameLoadNum = 3;
    res->LoadRes("Game/Car", 2, &seen);
    res->LoadRes("Game/Key", 2, &seen);
    Frame();
    // Two cars use up two of the three, so one key still fits in this frame and the other waits.
    EXPECT_EQ(seen.loads, (std::vector<std::string>{"Game/Car:Car", "Game/Car:Car", "Game/Key:Key"}));
    Frame();
    EXPECT_EQ(seen.loads.size(), 4u);
    EXPECT_EQ(seen.bus.back(), "All:null");
}

TEST_F(ResManagerTest, RequestQueuedDuringHandOutPausesItUntilItsAssetArrives) {
    res->LoadRes("Game/Car", 4, &seen);
    // The new request comes from inside the first OnLoad, while the manager is still working
    // through its queue.
    seen.onFirst = [this] { res->LoadRes("Game/Key", 1, &seen); };
    Frame();
    EXPECT_EQ(seen.loads.size(), 1u);  // stopped right after the callback that queued
    EXPECT_EQ(res->status, 0);
    Frame();  // the key arrives in the engine's pass; the hand-out resumes in this tick
    // Three cars and one key are left, well within one frame's budget.
    EXPECT_EQ(seen.loads, (std::vector<std::string>{"Game/Car:Car", "Game/Car:Car", "Game/Car:Car",
                                                    "Game/Car:Car", "Game/Key:Key"}));
    EXPECT_EQ(seen.bus.back(), "All:null");
}

TEST_F(ResManagerTest, MissingAssetsHandOutNull) {
    // A missing asset still uses up its request, copy by copy, so it cannot hold up the rest of
    // the queue.
    res->LoadRes("Game/Nothing", 2, &seen);
    res->LoadRes("Data/Nothing", 1, &seen, false);
    Frame();
    EXPECT_EQ(seen.loads, (std::vector<std::string>{"Game/Nothing:null", "Game/Nothing:null",
                                                    "Data/Nothing:null"}));
    EXPECT_EQ(seen.bus.back(), "All:null");
}

TEST_F(ResManagerTest, FailingReceiverLosesThatObjectAndIsServedAgainNextFrame) {
    content.Template("Game/Bad", "Bad");
    Seen other;
    seen.throwOn = "Bad";
    res->LoadRes("Game/Bad", 2, &seen);
    res->LoadRes("Game/Key", 1, &other);
    Frame();
    // One of the two copies is still owed and 14 of the 15 hand-outs of this frame remain.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Res Load Error: Game/Bad number:1 left:14  receiver broke"));
    EXPECT_EQ(other.loads, (std::vector<std::string>{"Game/Key:Key"}));  // the pass went on
    EXPECT_EQ(seen.bus, (std::vector<std::string>{"Game/Key:Key"}));      // the failed one was lost
    EXPECT_EQ(res->resLoadCells().size(), 1u);

    Frame();  // the second copy, which fails too; then the cell is done
    EXPECT_EQ(seen.loads.size(), 2u);
    Frame();
    EXPECT_TRUE(res->resLoadCells().empty());
    EXPECT_EQ(seen.bus.back(), "All:null");
}

TEST_F(ResManagerTest, ReceiverGoneBeforeArrivalIsNotCalled) {
    auto gone = std::make_unique<Seen>();
    res->LoadRes("Game/Car", 1, gone.get());
    // The receiver dies while its request waits. The copy is still made and announced on the bus,
    // but nothing may be called through the old pointer.
    gone.reset();
    Frame();
    EXPECT_EQ(seen.bus, (std::vector<std::string>{"Game/Car:Car", "All:null"}));
}

TEST_F(ResManagerTest, DestroyedManagerStopsItsLoads) {
    res->LoadRes("Game/Car", 1, &seen);
    rt.DestroyImmediate(res->gameObject());
    // Frame is not used here because it would call Logic on the destroyed manager.
    now += 1.0 / 60;
    rt.Step(1.0f / 60, now);  // the asset completes with nobody waiting for it
    EXPECT_TRUE(seen.loads.empty());
    EXPECT_TRUE(seen.bus.empty());
}

}  // namespace
}  // namespace game
