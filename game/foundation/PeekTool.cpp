/*
 * Turns a screen point into a camera ray and returns the collider it hits on one layer. The
 * queries run through Cast, which settles the camera first.
 */
#include "game/foundation/PeekTool.h"

#include <stdexcept>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {
constexpr float kPeekDistance = 100.0f;
}

void PeekTool::CameraCheck() {
    // A camera whose object is inactive is replaced too, and the replacement is kept for later
    // queries.
    if (!camera || !camera->gameObject()->activeInHierarchy()) camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("PeekTool: no camera to pick with");
}

bool PeekTool::PeekByScreen(const engine::Vector3& screen, engine::Collider*& out, int layer) {
    out = Cast(screen, layer, 0);
    return out != nullptr;
}

engine::Collider* PeekTool::Cast(const engine::Vector3& screen, int layer, float radius) {
    CameraCheck();
    engine::Ray ray = camera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    engine::LayerMask mask = engine::LayerMask::Layer(layer);
    // A radius of zero or less falls back to the thin ray.
    bool found = radius > 0 ? engine::Physics::SphereCast(ray.origin, radius, ray.direction, hit, kPeekDistance, mask)
                            : engine::Physics::Raycast(ray.origin, ray.direction, hit, kPeekDistance, mask);
    return found ? hit.collider : nullptr;
}

}  // namespace game
