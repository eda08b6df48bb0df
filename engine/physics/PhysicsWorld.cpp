// engine/physics/PhysicsWorld.cpp
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Finds overlapping collider pairs once per late update and tells listeners when contacts begin,
// last and end. Simulate compares two pair lists, the previous step's and the current one, both
// sorted by this address order, and queues a notice for each side. Only after the comparison are
// the notices delivered, so listeners can change the collider list without disturbing the search.
// Notices hold references that read as null once their target is destroyed, and Deliver checks
// them.
bool PairLess(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    std::less<const Collider*> less;
    if (a1 != a2) return less(a1, a2);
    return less(b1, b2);
}

}  // namespace

void PhysicsWorld::Add(Collider* collider) {
    if (collider->worldSlot_ >= 0) return;
    collider->worldSlot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    int slot = collider->worldSlot_;
    if (slot < 0 || slot >= static_cast<int>(colliders_.size()) || colliders_[slot] != collider) return;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->worldSlot_ = slot;
    colliders_.pop_back();
    // Cleared last, since the removed collider may be the final entry, whose slot was just
    // rewritten.
    collider->worldSlot_ = -1;
}

void PhysicsWorld::OnLateUpdate() {
    Simulate();
}

// Tests each collider that has a rigidbody against the whole list, so two colliders without one
// never form a pair, nor do two on the same body.
void PhysicsWorld::FindPairs() {
    current_.clear();
    moving_.clear();
    for (Collider* c : colliders_)
        if (c->attachedRigidbody()) moving_.push_back(c);
    std::less<const Collider*> less;
    for (Collider* m : moving_) {
        Rigidbody* bodyM = m->attachedRigidbody();
        for (Collider* c : colliders_) {
            if (c == m) continue;
            Rigidbody* bodyC = c->attachedRigidbody();
            if (bodyC == bodyM) continue;
            // With both moving, the pair turns up twice in the loops; this drops the visit made
            // from the higher address. A collider without a body is never the outer one, so its
            // pair must not be skipped.
            if (bodyC && less(c, m)) continue;  // two moving colliders: the pair is taken from the lower one
            if (!Collider::Overlaps(*m, *c)) continue;
            Pair p;
            // The lower address goes first, so a contact has the same key in each step whichever
            // collider found it.
            p.a = less(m, c) ? m : c;
            p.b = p.a == m ? c : m;
            p.refA = p.a;
            p.refB = p.b;
            p.trigger = m->isTrigger || c->isTrigger;
            current_.push_back(std::move(p));
        }
    }
    std::sort(current_.begin(), current_.end(),
              [](const Pair& x, const Pair& y) { return PairLess(x.a, x.b, y.a, y.b); });
}

void PhysicsWorld::Simulate() {
    // A pair whose collider was destroyed is dropped; its address may even be in use again.
    previous_.erase(
        std::remove_if(previous_.begin(), previous_.end(), [](const Pair& p) { return !p.refA || !p.refB; }),
        previous_.end());
    FindPairs();

    notices_.clear();
    size_t i = 0, j = 0;
    // Merges the sorted lists: with AB and AC before, and AC and BC now, AB gets Exit, AC Stay and
    // BC Enter.
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && PairLess(previous_[i].a, previous_[i].b,
                                                                      current_[j].a, current_[j].b))) {
            Queue(previous_[i++], Phase::Exit);
        } else if (i == previous_.size() ||
                   PairLess(current_[j].a, current_[j].b, previous_[i].a, previous_[i].b)) {
            Queue(current_[j++], Phase::Enter);
        } else if (previous_[i].trigger != current_[j].trigger) {
            // The contact changed kind (a collider became a trigger): one ends, the other begins.
            Queue(previous_[i++], Phase::Exit);
            Queue(current_[j++], Phase::Enter);
        } else {
            Queue(current_[j++], Phase::Stay);
            ++i;
        }
    }
    // This step's pairs become the next step's history before any listener runs.
    previous_.swap(current_);
    for (const Notice& n : notices_) Deliver(n);
}

void PhysicsWorld::Queue(const Pair& pair, Phase phase) {
    // Each collider is told about the other, so one pair makes two notices.
    notices_.push_back({pair.refA, pair.refB, pair.trigger, phase});
    notices_.push_back({pair.refB, pair.refA, pair.trigger, phase});
}

void PhysicsWorld::Deliver(const Notice& notice) {
    Collider* self = notice.self.get();
    Collider* other = notice.other.get();
    // An earlier notice may have destroyed either side.
    if (!self || !other) return;
    GameObject* object = self->gameObject();
    if (!object || !object->activeInHierarchy()) return;

    // Listeners may add, remove or destroy components while being told.
    listeners_.clear();
    for (const auto& c : object->components())
        if (dynamic_cast<ContactListener*>(c.get())) listeners_.emplace_back(c.get());
    Collision collision{other, other->gameObject(), other->transform()};
    for (const Ref<Component>& ref : listeners_) {
        Component* c = ref.get();
        // A listener called earlier in this loop may have destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<ContactListener*>(c);
        // A standard exception from one listener is logged, and the remaining listeners are still
        // told.
        try {
            switch (notice.phase) {
                case Phase::Enter:
                    notice.trigger ? listener->OnTriggerEnter(other) : listener->OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    notice.trigger ? listener->OnTriggerStay(other) : listener->OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    notice.trigger ? listener->OnTriggerExit(other) : listener->OnCollisionExit(collision);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in contact notification of ") + c->GetType().name + ": " +
                       e.what());
        }
        if (!notice.other) return;  // the other side was destroyed by a listener
    }
}

}  // namespace engine
