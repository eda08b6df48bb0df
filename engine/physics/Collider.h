// engine/physics/Collider.h
#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Rigidbody;

/// A shape on an object that casts can hit and that reports contacts. It takes part while it is
/// enabled on an object active in the hierarchy; its pose follows the object's transform every
/// query. The object's layer decides which layer masks see it.
class Collider : public Component {
    GP_OBJECT(Collider, Component)

public:
    /// A trigger reports overlaps (OnTrigger...) instead of collisions; casts hit both kinds.
    bool isTrigger = false;

    bool WantsUpdate() const override { return false; }

    /// Casts a sphere of `radius` (0: a thin ray) along the unit direction against this shape alone.
    virtual bool Cast(const Vector3& origin, const Vector3& dir, float radius, float maxDistance,
                      ShapeHit& hit) const = 0;
    /// The point of the shape nearest to p (p itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& p) const = 0;
    /// True when the two colliders' shapes overlap or touch.
    static bool Overlaps(const Collider& a, const Collider& b);

    /// The rigidbody on this object or its nearest ancestor; null for a static collider.
    Rigidbody* attachedRigidbody() const;

protected:
    virtual bool AsBox(WorldBox&) const { return false; }
    virtual bool AsSphere(WorldSphere&) const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int worldSlot_ = -1;  ///< Index in the physics world's list while taking part.
};

}  // namespace engine
