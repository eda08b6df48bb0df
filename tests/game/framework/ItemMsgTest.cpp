/*
 * Moves a sphere with a rigidbody in and out of a box zone and checks what the message components
 * on the zone post to the notification bus. Each placement of the car is followed by one engine
 * step, which lets physics find the contact; the component then posts, and a listener on the level
 * channel keeps a copy of what arrived. The camera tests extend the same fixture with a main
 * camera and a shaker, and measure how far the camera strays from its start. The bus is shared by
 * the whole process, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/framework/CameraEvent.h"
#include "game/framework/ItemMsgCollider.h"
#include "game/framework/ItemMsgTrigger.h"
#include "game/framework/NotifacitionManager.h"

namespace game {
namespace {

using NM = NotifacitionManager;
using engine::Vector3;

/// Keeps what each post carried: command, sender and channel.
struct Heard {
    std::string cmd;
    // Compared by address only; it does not keep the sender alive.
    engine::Object* sender = nullptr;
    NotifyType type = NotifyType::Msg_None;
};
struct BusListener {
    std::vector<Heard> heard;
    // The fields are copied out because the event belongs to the bus and goes back to its pool
    // after the dispatch, so a kept pointer could later show another message.
    void OnMsg(NotifyEvent& e) { heard.push_back({e.Cmd, e.Sender.object(), e.Type}); }
    // The delegate holds the address of this listener, so the listener must stay in place for as
    // long as it is registered.
    EventListenerDelegate d() { return {this, &BusListener::OnMsg}; }
};

/// A box "Zone" at the origin and a sphere "Car" with a rigidbody that starts far to the left;
/// a listener on the level channel.
struct ItemMsgTest : ::testing::Test {
    // Declared before the object pointers because their initialisers create GameObjects and need a
    // running runtime. Members are built in declaration order.
    engine::Runtime rt;
    engine::GameObject* zoneObject = engine::GameObject::Create("Zone");
    engine::BoxCollider* zone = zoneObject->AddComponent<engine::BoxCollider>();
    engine::GameObject* car = engine::GameObject::Create("Car");
    engine::SphereCollider* carCollider = car->AddComponent<engine::SphereCollider>();
    BusListener bus;

    ItemMsgTest() {
        engine::Time::Reset();
        NM::getInstance()->ClearObserver();
        NM::AddObserver(NotifyType::Msg_LevelCmd, bus.d());
        // The car is moved out of the zone before the first step, so no contact exists until a
        // test drives it in.
        car->transform()->set_position({-5, 0, 0});
        car->AddComponent<engine::Rigidbody>();
    }
    // Runs before the members are destroyed, so the bus lets go of its delegate while the listener
    // still exists.
    ~ItemMsgTest() override { NM::getInstance()->ClearObserver(); }
    // Real time is advanced by the same dt as game time, so both clocks move together from the
    // reset in the constructor.
    void Frame(float dt = 0.05f) { rt.Step(dt, engine::Time::realtimeSinceStartup + dt); }
    // Places the car directly instead of giving it a speed, then runs one step so that physics
    // sees the new position.
    void CarTo(float x) {
        car->transform()->set_position({x, 0, 0});
        Frame();
    }
    /// Drives the car through the zone and out again.
    void DriveThrough() {
        // Three steps make one entry: the car arrives at -0.9, is still inside at 0, and is back
        // at its starting point at -5. Ending outside lets the next drive count as a new entry.
        CarTo(-0.9f);
        CarTo(0);
        CarTo(-5);
    }
};

TEST_F(ItemMsgTest, MsgTriggerPostsItsCommandWithItselfAsSenderOnEveryEntry) {
    zone->isTrigger = true;
    auto* trigger = zoneObject->AddComponent<ItemMsgTrigger>();
    trigger->type = NotifyType::Msg_LevelCmd;
    trigger->_cmd = "Reached";
    // The test never assigns the collider; the component has found the one on its own object by
    // itself.
    EXPECT_EQ(trigger->collider.get(), zone);
    DriveThrough();
    DriveThrough();
    ASSERT_EQ(bus.heard.size(), 2u);  // enters only, stays post nothing
    EXPECT_EQ(bus.heard[0].cmd, "Reached");
    EXPECT_EQ(bus.heard[0].sender, trigger);
    EXPECT_EQ(bus.heard[0].type, NotifyType::Msg_LevelCmd);
    EXPECT_TRUE(zone->enabled());
    EXPECT_TRUE(zoneObject->activeSelf());
}

TEST_F(ItemMsgTest, MsgTriggerOnceDisablesItsColliderAndHideDeactivatesItsObject) {
    struct Case {
        bool once, hide;
        size_t posts;
        bool colliderOn, objectOn;
    };
    // Two drives would give two posts without a flag. With isOnce the collider goes off and the
    // object stays active; with isHideAfterTrigger the collider stays enabled and the object goes
    // inactive. Either way the second drive posts nothing, so one post is expected.
    const Case cases[] = {{true, false, 1, false, true}, {false, true, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.once ? "once" : "hide"));
        bus.heard.clear();
        // The first case leaves the collider disabled, so the zone is put back in working order
        // before each case.
        zone->isTrigger = true;
        zone->set_enabled(true);
        zoneObject->SetActive(true);
        auto* trigger = zoneObject->AddComponent<ItemMsgTrigger>();
        trigger->type = NotifyType::Msg_LevelCmd;
        trigger->_cmd = "Reached";
        trigger->isOnce = c.once;
        trigger->isHideAfterTrigger = c.hide;
        DriveThrough();
        DriveThrough();
        EXPECT_EQ(bus.heard.size(), c.posts);
        EXPECT_EQ(zone->enabled(), c.colliderOn);
        EXPECT_EQ(zoneObject->activeSelf(), c.objectOn);
        // Removed at once, because a trigger left over from the first case would sit on the same
        // zone and could post during the second.
        rt.DestroyImmediate(trigger);
    }
}

TEST_F(ItemMsgTest, MsgColliderPostsWhenACollisionBeginsWithTheOtherColliderAsSender) {
    // The zone's isTrigger is left unset here, so the contact is a collision and not a trigger
    // entry.
    auto* hit = zoneObject->AddComponent<ItemMsgCollider>();
    hit->type = NotifyType::Msg_LevelCmd;
    hit->_cmd = "Bump";
    DriveThrough();
    DriveThrough();
    ASSERT_EQ(bus.heard.size(), 2u);
    EXPECT_EQ(bus.heard[1].cmd, "Bump");
    EXPECT_EQ(bus.heard[1].sender, carCollider);
    EXPECT_TRUE(hit->isHit);

    bus.heard.clear();
    hit->isOnce = true;  // the hits so far count: no more posts
    DriveThrough();
    EXPECT_TRUE(bus.heard.empty());
}

TEST_F(ItemMsgTest, MsgColliderOnceAndHide) {
    auto* hit = zoneObject->AddComponent<ItemMsgCollider>();
    hit->type = NotifyType::Msg_LevelCmd;
    hit->isOnce = true;
    DriveThrough();
    DriveThrough();
    EXPECT_EQ(bus.heard.size(), 1u);
    EXPECT_TRUE(zoneObject->activeSelf());

    bus.heard.clear();
    // Without isOnce the earlier hit no longer blocks posting. The next hit posts once and then
    // deactivates the object, so a single drive is enough to see both effects.
    hit->isOnce = false;
    hit->isHideAfterTrigger = true;
    DriveThrough();
    EXPECT_EQ(bus.heard.size(), 1u);
    EXPECT_FALSE(zoneObject->activeSelf());
}

TEST_F(ItemMsgTest, ContentSetsTheChannelCommandAndFlags) {
    // The bus listener is registered on Msg_LevelCmd alone, so a message arriving there shows that
    // the number 12 was read as that channel.
    auto j = nlohmann::json::parse(R"({"name": "Flag", "components": [
        {"$type": "SphereCollider", "isTrigger": true},
        {"$type": "ItemMsgTrigger", "type": 12, "_cmd": "Flag", "isHideAfterTrigger": true},
        {"$type": "ItemMsgCollider", "type": 12, "_cmd": "Bump", "isOnce": true}]})");
    engine::FieldReadContext ctx("Prefab/Flag.json");
    engine::GameObject* flag = engine::ObjectTree::Build(j, nullptr, ctx);
    ASSERT_TRUE(flag);
    // The streamed text is evaluated only when the assertion fails, so Errors()[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors()[0];
    // Away from the zone at the origin, so the car at x = 10 meets only the flag.
    flag->transform()->set_position({10, 0, 0});
    CarTo(10);
    ASSERT_EQ(bus.heard.size(), 1u);  // a trigger contact: the collider component stays silent
    EXPECT_EQ(bus.heard[0].cmd, "Flag");
    EXPECT_EQ(bus.heard[0].type, NotifyType::Msg_LevelCmd);
    EXPECT_FALSE(flag->activeSelf());
}

/// A main camera at (0, 5, -10) and a CameraEvent listening for it.
struct CameraEventTest : ItemMsgTest {
    engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
    const Vector3 home{0, 5, -10};
    CameraEvent* shaker = nullptr;

    CameraEventTest() {
        // The camera is tagged and complete before the shaker is added, since the shaker is
        // expected to hold it without being told and before any frame has run.
        camObject->set_tag("MainCamera");
        camObject->AddComponent<engine::Camera>();
        camObject->transform()->set_position(home);
        shaker = engine::GameObject::Create("Shaker")->AddComponent<CameraEvent>();
    }
    Vector3 Cam() const { return camObject->transform()->position(); }
    /// The largest distance from home over `seconds` of frames.
    float Swing(float seconds) {
        float most = 0;
        // The camera is measured after every frame and the largest distance kept, so a shake that
        // passes back through home still shows. Exactly 0 means that it never moved.
        for (float t = 0; t < seconds; t += 0.05f) {
            Frame();
            most = std::max(most, Vector3::Distance(Cam(), home));
        }
        return most;
    }
};

TEST_F(CameraEventTest, ShakeMovesTheMainCameraAndBringsItHome) {
    EXPECT_EQ(shaker->camera.get(), camObject->GetComponent<engine::Camera>());
    NM::Post(NotifyType::Msg_Camera, "Zoom");  // other commands are ignored
    EXPECT_EQ(Swing(0.3f), 0.0f);

    NM::Post(NotifyType::Msg_Camera, CameraEvent::kShake);
    float swing = Swing(0.4f);
    EXPECT_GT(swing, 0.0f);
    EXPECT_LE(swing, 1.0f + 1e-4f);                         // strength 1
    NM::Post(NotifyType::Msg_Camera, CameraEvent::kShake);  // a second shake over the first
    Swing(0.7f);
    // The comparison is exact: a shake started on top of another must still return to the original
    // position, not to wherever the camera was when the second one began.
    EXPECT_EQ(Cam(), home);
}

TEST_F(CameraEventTest, AMsgTriggerOnTheCameraChannelShakesAndADestroyedShakerStopsListening) {
    zone->isTrigger = true;
    auto* trigger = zoneObject->AddComponent<ItemMsgTrigger>();
    trigger->type = NotifyType::Msg_Camera;
    trigger->_cmd = CameraEvent::kShake;
    // The car enters and then stays inside, so the command is posted once and the shake can run
    // out during the swings that follow.
    CarTo(0);
    EXPECT_GT(Swing(0.3f), 0.0f);
    Swing(0.5f);
    EXPECT_EQ(Cam(), home);

    rt.Destroy(shaker->gameObject());
    // Destroy is deferred; this frame carries it out before the next command is posted.
    Frame();
    NM::Post(NotifyType::Msg_Camera, CameraEvent::kShake);
    EXPECT_EQ(Swing(0.3f), 0.0f);
}

}  // namespace
}  // namespace game
