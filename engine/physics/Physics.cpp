// engine/physics/Physics.cpp
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Answers ray and sphere casts by testing the physics world's colliders one by one. CastAll
// normalizes the direction, filters by layer and passes each hit to a callback; Nearest keeps the
// closest, while RaycastAll gathers and sorts them. A ray is a cast of radius 0, so rays and
// spheres share one path.
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

namespace {

/// Calls visit(hit) for every collider the cast reaches.
template <class F>
void CastAll(const Vector3& origin, const Vector3& direction, float radius, float maxDistance, LayerMask mask,
             F&& visit) {
    Vector3 dir = direction.Normalized();
    // A zero direction, or a negative or NaN distance or radius, yields no hits. The negated
    // comparisons are what catch NaN; an infinite distance passes.
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return;
    // Looks the world up without asking for one to be made; with none there is nothing to hit.
    auto* world = Runtime::Get().FindSystem<PhysicsWorld>();
    if (!world) return;
    for (Collider* c : world->colliders()) {
        if (!mask.Contains(c->gameObject()->layer())) continue;
        ShapeHit s;
        if (!c->Cast(origin, dir, radius, maxDistance, s)) continue;
        visit(RaycastHit{s.point, s.normal, s.distance, c});
    }
}

bool Nearest(const Vector3& origin, const Vector3& direction, float radius, float maxDistance, LayerMask mask,
             RaycastHit& hit) {
    hit = RaycastHit{};
    bool found = false;
    CastAll(origin, direction, radius, maxDistance, mask, [&](const RaycastHit& h) {
        // The strict comparison keeps the first of equally distant hits, in the world's list
        // order. The found flag lets the first hit in at any distance.
        if (!found || h.distance < hit.distance) {
            hit = h;
            found = true;
        }
    });
    return found;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask) {
    return Nearest(origin, direction, 0.0f, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      LayerMask layerMask) {
    RaycastHit unused;
    return Nearest(origin, direction, 0.0f, maxDistance, layerMask, unused);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask layerMask) {
    std::vector<RaycastHit> hits;
    CastAll(origin, direction, 0.0f, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
    // Visits come in list order, not by distance; the stable sort keeps that order among equal
    // distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask) {
    return Nearest(origin, direction, radius, maxDistance, layerMask, hit);
}

}  // namespace engine
