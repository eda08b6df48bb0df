// engine/physics/Physics.h
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Transform;

/// Where a cast hit a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform() const;
};

/// Queries against the colliders of the current runtime. A cast looks along `direction` (any length
/// but zero) up to `maxDistance` and sees the colliders whose object layer is in `layerMask`,
/// triggers included. Shapes that contain the origin (for sphere casts: that overlap the sphere at
/// the origin) are not hit.
class Physics {
public:
    static constexpr float kInfinity = Mathf::Infinity;

    /// The nearest hit; false (and `hit` reset) when there is none.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask layerMask = LayerMask::Everything());
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        LayerMask layerMask = LayerMask::Everything());
    /// Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              LayerMask layerMask = LayerMask::Everything());
    /// Sweeps a sphere of `radius` and returns the first collider it touches.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, LayerMask layerMask = LayerMask::Everything());
};

}  // namespace engine
