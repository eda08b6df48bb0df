// engine/physics/Collider.cpp
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Registers colliders with the physics world while they are enabled and tests two of them for
// overlap through the box or sphere each one offers.
GP_REGISTER(Collider, "Collider", "Engine.Collider") {
    t.Field("isTrigger", &Collider::isTrigger);
}

bool Collider::Overlaps(const Collider& a, const Collider& b) {
    WorldBox boxA, boxB;
    WorldSphere sphereA, sphereB;
    bool aBox = a.AsBox(boxA), bBox = b.AsBox(boxB);
    // The sphere is asked for only when there is no box, so each collider has at most one form;
    // one with neither overlaps nothing.
    bool aSphere = !aBox && a.AsSphere(sphereA), bSphere = !bBox && b.AsSphere(sphereB);
    if (aBox && bBox) return shapes::Overlap(boxA, boxB);
    if (aBox && bSphere) return shapes::Overlap(boxA, sphereB);
    // The mixed test takes the box first, so the arguments swap.
    if (aSphere && bBox) return shapes::Overlap(boxB, sphereA);
    if (aSphere && bSphere) return shapes::Overlap(sphereA, sphereB);
    return false;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::OnEnable() {
    Runtime::Get().System<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    if (auto* world = Runtime::Get().FindSystem<PhysicsWorld>()) world->Remove(this);
}

}  // namespace engine
