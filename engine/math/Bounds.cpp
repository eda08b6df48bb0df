// engine/math/Bounds.cpp
#include "engine/math/Bounds.h"

namespace engine {

bool Bounds::IntersectRay(const Vector3& origin, const Vector3& direction, float& distance) const {
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.0f) return false;
    Vector3 lo = min(), hi = max();
    // Slab method: intersect the ray's parameter interval with each axis' slab in turn.
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = dir[axis];
        if (d == 0.0f) {
            // Parallel to this slab: it hits only when it runs inside it.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        if (t0 > t1) {
            float t = t0;
            t0 = t1;
            t1 = t;
        }
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
        if (tNear > tFar || tFar < 0.0f) return false;
    }
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

}  // namespace engine
