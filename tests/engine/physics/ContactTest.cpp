/*
 * Checks which contact notifications reach listeners when colliders start to overlap, go on
 * overlapping or part. A recorder component on each object writes what it hears to one journal
 * shared through the fixture. A test moves, disables or destroys something, runs one frame and
 * compares the sorted lines of that frame. Contacts are expected to change only when a frame runs,
 * so state set between frames shows up in the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

/// Writes every notification it gets as "<own object>:<kind> <other object>".
class ContactRecorder : public Component, public ContactListener {
    GP_OBJECT(ContactRecorder, Component)
public:
    // Not owned. It must be set before the first notification, as Note writes through it without a
    // null check.
    std::vector<std::string>* journal = nullptr;
    // Optional hook that lets a test act in the middle of a notification.
    std::function<void(Collider*)> onTriggerEnter;

    void Note(const char* kind, const Collider* other) {
        journal->push_back(gameObject()->name() + ":" + kind + " " + other->gameObject()->name());
    }
    void OnTriggerEnter(Collider* other) override {
        // The line is written before the hook runs, because the hook may destroy the other object
        // whose name is needed here.
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }
};

GP_REGISTER(ContactRecorder, "ContactRecorder", "Test.ContactRecorder") {}

namespace {

// A static box "Zone" at the origin and a moving sphere "Car" (radius 0.5) that starts at x = -3.
class ContactTest : public ::testing::Test {
protected:
    // Only the car gets a Rigidbody, which makes it the moving side of the pair. Both recorders
    // share one journal, so each line starts with the name of the object that heard it.
    void SetUp() override {
        zoneObject = GameObject::Create("Zone");
        zone = zoneObject->AddComponent<BoxCollider>();
        zoneObject->AddComponent<ContactRecorder>()->journal = &journal;
        carObject = GameObject::Create("Car");
        carObject->transform()->set_position({-3, 0, 0});
        car = carObject->AddComponent<SphereCollider>();
        carObject->AddComponent<Rigidbody>();
        carObject->AddComponent<ContactRecorder>()->journal = &journal;
    }
    void Frame() { rt.Step(1.0f / 60, Time::realtimeSinceStartup + 1.0 / 60); }
    /// Moves the car, runs a frame and returns what was heard, sorted (the order of notifications
    /// within a frame is not specified).
    std::vector<std::string> MoveCarTo(float x) {
        carObject->transform()->set_position({x, 0, 0});
        // Clearing after the move and before the frame limits the result to what this one frame
        // reports.
        journal.clear();
        Frame();
        std::vector<std::string> heard = journal;
        std::sort(heard.begin(), heard.end());
        return heard;
    }
    using Lines = std::vector<std::string>;

    Runtime rt;
    std::vector<std::string> journal;
    GameObject* zoneObject = nullptr;
    GameObject* carObject = nullptr;
    BoxCollider* zone = nullptr;
    SphereCollider* car = nullptr;
};

TEST_F(ContactTest, TriggerEntersStaysAndExitsAsTheCarMovesThrough) {
    zone->isTrigger = true;
    EXPECT_TRUE(MoveCarTo(-3).empty());
    // The sphere now reaches x = -0.4, inside the box. Both sides are told, each naming the other.
    EXPECT_EQ(MoveCarTo(-0.9f), (Lines{"Car:TriggerEnter Zone", "Zone:TriggerEnter Car"}));
    EXPECT_EQ(MoveCarTo(0), (Lines{"Car:TriggerStay Zone", "Zone:TriggerStay Car"}));
    EXPECT_EQ(MoveCarTo(0.5f), (Lines{"Car:TriggerStay Zone", "Zone:TriggerStay Car"}));
    // The sphere's near side is at 1.5, clear of the box, so each side gets one exit and the frame
    // after is silent.
    EXPECT_EQ(MoveCarTo(2), (Lines{"Car:TriggerExit Zone", "Zone:TriggerExit Car"}));
    EXPECT_TRUE(MoveCarTo(3).empty());
}

TEST_F(ContactTest, SolidCollidersReportCollisions) {
    // isTrigger keeps its default here, so the same kind of overlap arrives through the collision
    // callbacks instead.
    EXPECT_EQ(MoveCarTo(0.2f), (Lines{"Car:CollisionEnter Zone", "Zone:CollisionEnter Car"}));
    EXPECT_EQ(MoveCarTo(0.3f), (Lines{"Car:CollisionStay Zone", "Zone:CollisionStay Car"}));
    EXPECT_EQ(MoveCarTo(-5), (Lines{"Car:CollisionExit Zone", "Zone:CollisionExit Car"}));
}

TEST_F(ContactTest, StaticCollidersAndOneBodyNeverTouch) {
    // Removing the body at once, not at the end of a frame, makes the car static before the next
    // step.
    Runtime::Get().DestroyImmediate(carObject->GetComponent<Rigidbody>());
    EXPECT_TRUE(MoveCarTo(0).empty()) << "neither collider moves";

    // Two colliders under one rigidbody are parts of the same moving thing.
    auto* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody>();
    auto* part = GameObject::Create("Part", body->transform());
    part->AddComponent<SphereCollider>();
    part->AddComponent<ContactRecorder>()->journal = &journal;
    auto* other = GameObject::Create("Other", body->transform());
    other->AddComponent<BoxCollider>();
    // The car is sent to x = 10 to keep it out of the way. Other has no recorder, so it appears
    // only in a line heard by Zone, which makes three lines instead of four.
    EXPECT_EQ(MoveCarTo(10),
              (Lines{"Part:CollisionEnter Zone", "Zone:CollisionEnter Other", "Zone:CollisionEnter Part"}))
        << "the part and its sibling touch the zone, not each other";
}

TEST_F(ContactTest, DisablingOrDeactivatingEndsTheContactWithAnExit) {
    zone->isTrigger = true;
    MoveCarTo(0);
    // Only the collider is disabled. The car's recorder stays enabled and so still hears the exit.
    car->set_enabled(false);
    EXPECT_EQ(MoveCarTo(0), (Lines{"Car:TriggerExit Zone", "Zone:TriggerExit Car"}));
    car->set_enabled(true);
    // The car has not moved, yet it gets an Enter and not a Stay, because the exit ended the old
    // contact.
    EXPECT_EQ(MoveCarTo(0), (Lines{"Car:TriggerEnter Zone", "Zone:TriggerEnter Car"}));
    carObject->SetActive(false);
    EXPECT_EQ(MoveCarTo(0), (Lines{"Zone:TriggerExit Car"})) << "an inactive object hears nothing";
}

TEST_F(ContactTest, DestroyedColliderIsDroppedAndDisabledListenersAreNotTold) {
    zone->isTrigger = true;
    zoneObject->GetComponent<ContactRecorder>()->set_enabled(false);
    EXPECT_EQ(MoveCarTo(0), (Lines{"Car:TriggerEnter Zone"}));
    Destroy(carObject);
    // Destroy is deferred: the car still takes part in this frame and is gone by the next, which
    // passes without an exit line.
    EXPECT_EQ(MoveCarTo(0), (Lines{"Car:TriggerStay Zone"}));
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContactTest, ListenerMayDestroyTheOtherSide) {
    zone->isTrigger = true;
    // The car is destroyed while its own contact is being reported, so delivery has to cope with a
    // side that vanishes between two notifications.
    zoneObject->GetComponent<ContactRecorder>()->onTriggerEnter = [](Collider* other) {
        Runtime::Get().DestroyImmediate(other->gameObject());
    };
    // The Ref tests false once its object is destroyed, which the raw carObject pointer cannot
    // show.
    Ref<GameObject> carRef(carObject);
    Lines heard = MoveCarTo(0);
    EXPECT_FALSE(carRef);
    // Whether the car hears its own Enter before it is destroyed depends on the unspecified order,
    // so only the zone's line is required.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Zone:TriggerEnter Car"), heard.end());
    journal.clear();
    // Frame is called directly because MoveCarTo would use carObject, which no longer points to a
    // live object.
    Frame();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine::test
