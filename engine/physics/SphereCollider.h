// engine/physics/SphereCollider.h
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere around a local center. It stays round under any scale: the radius grows with the
/// largest axis of the object's world scale.
class SphereCollider : public Collider {
    GP_OBJECT(SphereCollider, Collider)

public:
    Vector3 center = Vector3::Zero();
    float radius = 0.5f;

    bool Cast(const Vector3& origin, const Vector3& dir, float castRadius, float maxDistance,
              ShapeHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    /// The sphere in world space.
    WorldSphere worldSphere() const;

protected:
    bool AsSphere(WorldSphere& out) const override;
};

}  // namespace engine
