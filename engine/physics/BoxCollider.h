// engine/physics/BoxCollider.h
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box in the object's local space (center and full size), turned and scaled with the object.
class BoxCollider : public Collider {
    GP_OBJECT(BoxCollider, Collider)

public:
    Vector3 center = Vector3::Zero();
    Vector3 size = Vector3::One();

    bool Cast(const Vector3& origin, const Vector3& dir, float radius, float maxDistance,
              ShapeHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    /// The box in world space.
    WorldBox worldBox() const;

protected:
    bool AsBox(WorldBox& out) const override;
};

}  // namespace engine
