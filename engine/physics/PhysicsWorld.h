// engine/physics/PhysicsWorld.h
#pragma once
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener.h"

namespace engine {

class Collider;
class Component;

/// The colliders taking part in this runtime, and their contacts. Once a frame, after every
/// LateUpdate (so every move of the frame is in), it finds the overlapping pairs that involve a
/// rigidbody and tells the listeners of both objects which contacts began, lasted or ended.
///
/// A contact ends with an Exit when either collider stops overlapping, is disabled or its object is
/// deactivated; a contact with a collider that was destroyed is dropped without an Exit, as there is
/// nothing left to name.
class PhysicsWorld : public FrameSystem {
public:
    int Order() const override { return 1000; }  // after the other late-update systems moved things
    void OnLateUpdate() override;

    void Add(Collider* collider);
    void Remove(Collider* collider);
    /// Colliders taking part, in no particular order.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    /// Finds contacts and sends notifications now; the frame loop calls it from OnLateUpdate.
    void Simulate();

private:
    struct Pair {
        Collider* a = nullptr;  ///< a < b, as addresses
        Collider* b = nullptr;
        Ref<Collider> refA, refB;
        bool trigger = false;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Notice {
        Ref<Collider> self, other;
        bool trigger;
        Phase phase;
    };

    void FindPairs();
    void Queue(const Pair& pair, Phase phase);
    void Deliver(const Notice& notice);

    std::vector<Collider*> colliders_;
    std::vector<Collider*> moving_;  ///< Scratch: colliders with a rigidbody this frame.
    std::vector<Pair> previous_, current_;
    std::vector<Notice> notices_;
    std::vector<Ref<Component>> listeners_;
};

}  // namespace engine
