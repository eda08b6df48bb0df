// engine/physics/SphereCollider.cpp
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine {

GP_REGISTER(SphereCollider, "SphereCollider", "Engine.SphereCollider") {
    t.Field("center", &SphereCollider::center);
    t.Field("radius", &SphereCollider::radius);
}

// Built from the transform on each call, so moves and rescaling show at once. Absolute values keep
// mirrored scales from giving a negative radius: radius 0.5 under scale (1, -3, 2) becomes 1.5.
WorldSphere SphereCollider::worldSphere() const {
    Vector3 s = transform()->lossyScale();
    float scale = Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
    return {transform()->TransformPoint(center), Mathf::Abs(radius) * scale};
}

// A sphere collider has an exact sphere form under any scale, so this succeeds unconditionally.
bool SphereCollider::AsSphere(WorldSphere& out) const {
    out = worldSphere();
    return true;
}

bool SphereCollider::Cast(const Vector3& origin, const Vector3& dir, float castRadius, float maxDistance,
                          ShapeHit& hit) const {
    return shapes::Cast(worldSphere(), origin, dir, castRadius, maxDistance, hit);
}

Vector3 SphereCollider::ClosestPoint(const Vector3& p) const {
    return shapes::ClosestPoint(worldSphere(), p);
}

}  // namespace engine
