/*
 * Drives the trigger and collision relay components through real physics steps: a sphere is placed
 * inside or outside a box, one frame runs, and the lines heard in that frame are compared with the
 * expected ones. Small listener components append those lines to one shared list, which is cleared
 * before each move, so order and number of calls both count. Events reach the probe by method
 * name, which ties them to the registrations made here. The timed trigger depends on the real-time
 * clock, which the fixture resets and then advances in equal steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/foundation/ColliderEvent.h"
#include "game/foundation/ItemEventCall.h"
#include "game/foundation/ItemEventTrigger.h"
#include "game/foundation/ItemStayEventTrigger.h"
#include "game/foundation/TriggerEvent.h"
#include "game/foundation/TriggerEventSender.h"

namespace game::relays_test {

// Global because components built from content cannot be handed a recorder. Lines stand in the
// order the calls were made.
std::vector<std::string> g_heard;

/// Content-wired calls land here: registered methods that write their name.
class RelayProbe : public engine::Component {
    GP_OBJECT(RelayProbe, engine::Component)
public:
    void A() { g_heard.push_back("A"); }
    void B() { g_heard.push_back("B"); }
    void Hidden() { g_heard.push_back("Hidden"); }  // not registered: no content reaches it
    bool WantsUpdate() const override { return false; }
};
GP_REGISTER(RelayProbe, "RelaysRelayProbe", "Test.Relays.RelayProbe") {
    t.Method("A", &RelayProbe::A);
    t.Method("B", &RelayProbe::B);
}

/// A contact listener on a relay's target: writes "<object>:<kind> <other object>".
class TargetListener : public engine::Component, public engine::ContactListener {
    GP_OBJECT(TargetListener, engine::Component)
public:
    void Note(const char* kind, engine::Collider* other) {
        g_heard.push_back(gameObject()->name() + ":" + kind + " " + other->gameObject()->name());
    }
    void OnTriggerEnter(engine::Collider* o) override { Note("Enter", o); }
    void OnTriggerStay(engine::Collider* o) override { Note("Stay", o); }
    void OnTriggerExit(engine::Collider* o) override { Note("Exit", o); }
    bool WantsUpdate() const override { return false; }
};
// Nothing to expose to content, but without the registration a template could not create this type
// by name.
GP_REGISTER(TargetListener, "RelaysTargetListener", "Test.Relays.TargetListener") {}

/// Receives what the relays forward.
class Reciver : public engine::Component, public ITriggerReciver, public IColliderEventReciver {
    GP_OBJECT(Reciver, engine::Component)
public:
    // Trigger notices come without the relay object, so nullptr is passed and the line gets no
    // \"via\" part.
    void OnTriggerEnterEvent(engine::Collider* o) override { Note("TriggerEnter", o->gameObject(), nullptr); }
    void OnTriggerStayEvent(engine::Collider* o) override { Note("TriggerStay", o->gameObject(), nullptr); }
    void OnTriggerExitEvent(engine::Collider* o) override { Note("TriggerExit", o->gameObject(), nullptr); }
    void OnCollisionEnterEvent(const engine::Collision& c, engine::GameObject* relay) override {
        Note("CollisionEnter", c.gameObject, relay);
    }
    void OnCollisionStayEvent(const engine::Collision& c, engine::GameObject* relay) override {
        Note("CollisionStay", c.gameObject, relay);
    }
    void OnCollisionExitEvent(const engine::Collision& c, engine::GameObject* relay) override {
        Note("CollisionExit", c.gameObject, relay);
    }
    bool WantsUpdate() const override { return false; }

private:
    // A collision line also names the relay that forwarded it, as in \"CollisionEnter Zone via
    // Car\". A trigger line ends after the other object, as in \"TriggerEnter Car\".
    void Note(const char* kind, engine::GameObject* other, engine::GameObject* relay) {
        g_heard.push_back(std::string(kind) + " " + other->name() + (relay ? " via " + relay->name() : ""));
    }
};
GP_REGISTER(Reciver, "RelaysReciver", "Test.Relays.Reciver") {}

namespace {

using Lines = std::vector<std::string>;

/// A box "Zone" at the origin and a moving sphere "Car" (radius 0.5, tag "Player") that starts
/// far to the left. Frames advance real time by a quarter second.
struct TriggerRelaysTest : ::testing::Test {
    // Declared first because members are initialised in declaration order: the objects created
    // below then find a runtime in place.
    engine::Runtime rt;
    engine::GameObject* zoneObject = engine::GameObject::Create("Zone");
    engine::BoxCollider* zone = zoneObject->AddComponent<engine::BoxCollider>();
    engine::GameObject* car = engine::GameObject::Create("Car");
    engine::GameObject* probe = engine::GameObject::Create("Probe");

    TriggerRelaysTest() {
        g_heard.clear();
        // The clock is static and Frame counts on from its current value, so without the reset a
        // test would start at the time the last one reached.
        engine::Time::Reset();
        zone->isTrigger = true;
        car->set_tag("Player");
        car->transform()->set_position({-5, 0, 0});
        car->AddComponent<engine::SphereCollider>();
        car->AddComponent<engine::Rigidbody>();
        probe->AddComponent<RelayProbe>();
    }
    // A quarter has an exact binary form, so four frames add up to exactly 1.0 and the stay times
    // can be tested right at their limit.
    void Frame() { rt.Step(0.25f, engine::Time::realtimeSinceStartup + 0.25); }
    /// Moves the car to x, runs a frame and returns what was heard in it.
    Lines CarTo(float x) {
        car->transform()->set_position({x, 0, 0});
        // Cleared just before the frame, so the result holds that frame's lines alone. Calling
        // again with the same x is how a test lets the car stay.
        g_heard.clear();
        Frame();
        return g_heard;
    }
    // Builds one event that calls the probe's methods in the given order. Names are not checked
    // here: an unregistered one shows up only when the event is invoked.
    engine::UIEvent Calls(std::initializer_list<const char*> methods) {
        engine::UIEvent e;
        for (const char* m : methods) {
            engine::PersistentCall call;
            call.target = probe;
            call.method = m;
            e.persistentCalls.push_back(call);
        }
        return e;
    }
};

TEST_F(TriggerRelaysTest, EventTriggerFiresItsEventsInOrderForCollidersThatPassTheTagFilter) {
    struct Case {
        const char* filter;
        const char* carTag;
        Lines heard;
    };
    // An empty filter lets an untagged object through, while a filter that is set needs the same
    // tag.
    const Case cases[] = {
        {"", "Untagged", {"A", "B"}},
        {"Player", "Player", {"A", "B"}},
        {"Player", "Enemy", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + "/" + c.carTag);
        // Each case gets a new trigger, destroyed at the end of the round. One left behind would
        // answer in the next case too.
        auto* trigger = zoneObject->AddComponent<ItemEventTrigger>();
        trigger->tagFilter = c.filter;
        trigger->eventArr = {Calls({"A"}), Calls({"B"})};
        car->set_tag(c.carTag);
        // At x = -0.9 the sphere of radius 0.5 reaches to -0.4, which is already inside the box.
        // The later move to 0 is therefore a stay, not a second entry.
        EXPECT_EQ(CarTo(-0.9f), c.heard);  // enters
        EXPECT_EQ(CarTo(0), Lines{});      // stays
        EXPECT_EQ(CarTo(-5), Lines{});     // leaves
        rt.DestroyImmediate(trigger);
    }
}

TEST_F(TriggerRelaysTest, EventTriggerWithoutEventsDoesNothingAtAll) {
    auto* trigger = zoneObject->AddComponent<ItemEventTrigger>();
    // Both after-effects are switched on but eventArr stays empty. The entry then changes nothing:
    // the collider stays enabled and the object active.
    trigger->isOnce = trigger->isHideAfterTrigger = true;
    CarTo(0);
    EXPECT_TRUE(zone->enabled());
    EXPECT_TRUE(zoneObject->activeSelf());
}

TEST_F(TriggerRelaysTest, OnceDisablesTheOwnColliderAndHideDeactivatesTheObject) {
    auto* trigger = zoneObject->AddComponent<ItemEventTrigger>();
    trigger->eventArr = {Calls({"A"})};
    trigger->isOnce = true;
    EXPECT_EQ(CarTo(0), Lines{"A"});
    EXPECT_FALSE(zone->enabled());
    CarTo(-5);
    EXPECT_EQ(CarTo(0), Lines{});  // no collider left to enter

    // Restores the collider and turns isOnce off, so what follows shows the effect of hiding
    // alone. The car still stands at 0 and has to leave before it can enter again.
    zone->set_enabled(true);
    trigger->isOnce = false;
    trigger->isHideAfterTrigger = true;
    CarTo(-5);
    EXPECT_EQ(CarTo(0), Lines{"A"});
    EXPECT_FALSE(zoneObject->activeSelf());
    // Hiding works on the object and leaves the collider's own enabled flag as it was.
    EXPECT_TRUE(zone->enabled());
}

TEST_F(TriggerRelaysTest, ContentReachesOnlyRegisteredMethods) {
    // Has to exist before the call is made in order to catch the error it logs.
    engine::CapturingLogSink log;
    auto* call = zoneObject->AddComponent<ItemEventCall>();
    // The unregistered name comes first, which shows that a call that cannot be resolved does not
    // stop the ones after it.
    call->call = Calls({"Hidden", "A"});
    call->SendMessage("Do");  // as a UI or animation event calls it
    EXPECT_EQ(g_heard, Lines{"A"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hidden"));  // reported, not called
}

TEST_F(TriggerRelaysTest, StayTriggerFiresAfterStayTimeAndThenAtEveryStep) {
    auto* trigger = zoneObject->AddComponent<ItemStayEventTrigger>();
    trigger->eventArr = {Calls({"A"})};
    EXPECT_FLOAT_EQ(trigger->stayTime, 1.0f);
    // An idle frame moves the clock past its starting value, so the timestamp checked below can
    // only come from the entry.
    Frame();
    EXPECT_EQ(CarTo(0), Lines{});  // enters at real time t
    EXPECT_EQ(trigger->timestamp, engine::Time::realtimeSinceStartup);
    EXPECT_EQ(CarTo(0), Lines{});     // t + 0.25
    EXPECT_EQ(CarTo(0), Lines{});     // t + 0.5
    EXPECT_EQ(CarTo(0), Lines{});     // t + 0.75
    EXPECT_EQ(CarTo(0), Lines{"A"});  // t + 1: the first step a second after entry
    // Firing does not restart the wait: 1.25 seconds after entry the limit is still passed, so the
    // event fires again.
    EXPECT_EQ(CarTo(0), Lines{"A"});
    EXPECT_EQ(CarTo(-5), Lines{});  // leaving does nothing
    EXPECT_EQ(CarTo(0), Lines{});   // a new entry restarts the wait
    // Only 0.25 seconds into the new visit. Counted from the first entry it would be 2 seconds,
    // and the event would fire.
    EXPECT_EQ(CarTo(0), Lines{});
}

TEST_F(TriggerRelaysTest, StayTriggerNeverFiresForAnotherTagAndStopsAfterOnce) {
    auto* trigger = zoneObject->AddComponent<ItemStayEventTrigger>();
    trigger->eventArr = {Calls({"A"})};
    trigger->stayTime = 0.5f;
    trigger->tagFilter = "Enemy";
    // Six frames are one entry and 1.25 seconds of staying, well over the 0.5 needed, so the tag
    // alone keeps the trigger silent.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CarTo(0), Lines{});

    trigger->tagFilter = "Player";
    trigger->isOnce = true;
    // The car has to leave so that its next entry is made under the new filter and starts the
    // wait.
    CarTo(-5);
    // Gathered over all six frames because CarTo clears the list each time. The first frame
    // enters, the third reaches 0.5 seconds and fires, and the disabled collider keeps the last
    // three silent.
    Lines all;
    for (int i = 0; i < 6; ++i)
        for (const auto& line : CarTo(0)) all.push_back(line);
    EXPECT_EQ(all, Lines{"A"});
    EXPECT_FALSE(zone->enabled());
}

TEST_F(TriggerRelaysTest, SenderHandsTriggerNoticesToTheTargetsEnabledListeners) {
    auto* sender = zoneObject->AddComponent<TriggerEventSender>();
    EXPECT_EQ(CarTo(0), Lines{});  // no target: nothing
    CarTo(-5);

    engine::GameObject* target = engine::GameObject::Create("Target");
    target->AddComponent<TargetListener>();
    // A second listener of the same type, disabled: if it were told as well, each line below would
    // appear twice.
    target->AddComponent<TargetListener>()->set_enabled(false);
    target->AddComponent<RelayProbe>();  // handles nothing: no error
    // Set while the car is outside, so the first thing the target hears is an entry.
    sender->target = target;
    EXPECT_EQ(CarTo(-0.9f), Lines{"Target:Enter Car"});
    EXPECT_EQ(CarTo(0), Lines{"Target:Stay Car"});
    EXPECT_EQ(CarTo(-5), Lines{"Target:Exit Car"});

    // A target that is inactive hears nothing, even though its first listener is still enabled.
    target->SetActive(false);
    EXPECT_EQ(CarTo(0), Lines{});
}

TEST_F(TriggerRelaysTest, SendersPointingInALoopEndTheLoop) {
    zoneObject->AddComponent<TargetListener>();
    // Zone -> Other -> Zone: the listener hears the physics world, then the relay round once.
    auto* there = zoneObject->AddComponent<TriggerEventSender>();
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* back = other->AddComponent<TriggerEventSender>();
    there->target = other;
    back->target = zoneObject;
    // The first line comes from physics, the second by way of Other and back. A third would mean
    // that the first sender had forwarded the returning notice again.
    EXPECT_EQ(CarTo(0), (Lines{"Zone:Enter Car", "Zone:Enter Car"}));
    CarTo(-5);

    // A sender aimed at its own object tells the others beside it, never itself.
    rt.DestroyImmediate(back);
    there->target = zoneObject;
    // The same two lines by a shorter way: physics tells the listener, then the sender beside it
    // does so directly.
    EXPECT_EQ(CarTo(0), (Lines{"Zone:Enter Car", "Zone:Enter Car"}));
}

TEST_F(TriggerRelaysTest, ContentWiresTheTriggersFieldsAndEvents) {
    // eventArr is a list of events and each event a list of calls, hence the double brackets. The
    // ref finds the child Probe of this tree, not the fixture's object of the same name: only the
    // child has the listener that is heard below.
    auto j = nlohmann::json::parse(R"({"name": "Gate", "tag": "Gate", "components": [
        {"$type": "BoxCollider", "isTrigger": true},
        {"$type": "ItemStayEventTrigger", "tagFilter": "Player", "stayTime": 0.25, "isOnce": true,
         "eventArr": [[{"target": {"ref": "Probe"}, "method": "B"}]]},
        {"$type": "TriggerEventSender", "target": {"ref": "Probe"}}],
      "children": [{"name": "Probe", "components": [{"$type": "RelaysRelayProbe"},
                                                     {"$type": "RelaysTargetListener"}]}]})");
    engine::FieldReadContext ctx("Prefab/Gate.json");
    engine::GameObject* gate = engine::ObjectTree::Build(j, nullptr, ctx);
    ASSERT_TRUE(gate);
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors()[0];
    // Away from the fixture's zone at the origin, so at x = 10 the car touches the gate alone.
    gate->transform()->set_position({10, 0, 0});
    auto* stay = gate->GetComponent<ItemStayEventTrigger>();
    // The content does not set this field: the trigger holds the box collider of its own object.
    EXPECT_EQ(stay->collider.get(), gate->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(CarTo(10), Lines{"Probe:Enter Car"});
    // One frame after entry the stay has lasted 0.25 seconds, exactly stayTime. The stay trigger
    // is listed before the sender, so B is heard first.
    EXPECT_EQ(CarTo(10), (Lines{"B", "Probe:Stay Car"}));  // in component order
    EXPECT_EQ(CarTo(10), Lines{"Probe:Exit Car"});         // the once-disabled collider ends the contact
}

TEST_F(TriggerRelaysTest, RelaysForwardToTheirReciverUntilItIsDestroyed) {
    auto* trigger = zoneObject->AddComponent<TriggerEvent>();
    // One relay sits on the zone and the other on the car, so a collision reports Zone as the
    // other object and Car as the relay.
    auto* collisions = car->AddComponent<ColliderEvent>();
    EXPECT_EQ(CarTo(0), Lines{});  // no receiver: silent
    CarTo(-5);

    auto* reciver = probe->AddComponent<Reciver>();
    trigger->set_reciver(reciver);
    collisions->set_reciver(reciver);
    EXPECT_EQ(CarTo(-0.9f), Lines{"TriggerEnter Car"});
    EXPECT_EQ(CarTo(0), Lines{"TriggerStay Car"});
    EXPECT_EQ(CarTo(-5), Lines{"TriggerExit Car"});

    // Changed while the car is outside. The same box is now solid, so the next pass reaches the
    // collision relay and the trigger relay stays quiet.
    zone->isTrigger = false;
    EXPECT_EQ(CarTo(0), Lines{"CollisionEnter Zone via Car"});
    EXPECT_EQ(CarTo(0.1f), Lines{"CollisionStay Zone via Car"});
    EXPECT_EQ(CarTo(-5), Lines{"CollisionExit Zone via Car"});

    rt.DestroyImmediate(reciver);
    // Both relays were given this receiver. After its destruction the getter returns null instead
    // of a dangling pointer, and the next contact is silent, as it was before a receiver was set.
    EXPECT_EQ(trigger->reciver(), nullptr);
    EXPECT_EQ(CarTo(0), Lines{});
}

}  // namespace
}  // namespace game::relays_test
