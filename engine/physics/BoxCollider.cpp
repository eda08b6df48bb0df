// engine/physics/BoxCollider.cpp
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

// Describes a box by its local centre and size and rebuilds it in world space for each query, so
// nothing cached can go stale when the transform moves. The shape functions do the geometry.
GP_REGISTER(BoxCollider, "BoxCollider", "Engine.BoxCollider") {
    t.Field("center", &BoxCollider::center);
    t.Field("size", &BoxCollider::size);
}

WorldBox BoxCollider::worldBox() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    WorldBox box;
    box.center = m.MultiplyPoint3x4(center);
    // Each local axis through the matrix gives the world axis and, by its length, the scale along it.
    const Vector3 local[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int i = 0; i < 3; ++i) {
        Vector3 axis = m.MultiplyVector(local[i]);
        float scale = axis.Magnitude();
        // An axis scaled to zero has no direction; the local one stands in, and its extent becomes
        // 0.
        box.axis[i] = scale > 0.0f ? axis / scale : local[i];
        // Half the size times the scale: size 2 at scale 3 gives 3. A negative size counts as
        // positive.
        box.extents[i] = Mathf::Abs(size[i]) * 0.5f * scale;
    }
    return box;
}

bool BoxCollider::AsBox(WorldBox& out) const {
    out = worldBox();
    return true;
}

bool BoxCollider::Cast(const Vector3& origin, const Vector3& dir, float radius, float maxDistance,
                       ShapeHit& hit) const {
    return shapes::Cast(worldBox(), origin, dir, radius, maxDistance, hit);
}

Vector3 BoxCollider::ClosestPoint(const Vector3& p) const {
    return shapes::ClosestPoint(worldBox(), p);
}

}  // namespace engine
