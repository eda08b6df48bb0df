/*
 * Turns live targets along the axis of the camera that was main at Awake, and does nothing without
 * one.
 */
#include "game/foundation/FaceToUI.h"

#include <limits>

#include "engine/render/Camera.h"

namespace game {

GP_REGISTER(FaceToUI, "FaceToUI", "FaceToUI") {
    t.Field("targets", &FaceToUI::targets);
}

void FaceToUI::Awake() {
    if (engine::Camera* main = engine::Camera::main()) camera = main->transform();
}

void FaceToUI::LateUpdate() {
    if (!camera) return;
    engine::Vector3 f = camera->forward();
    float len2 = engine::Vector3::Dot(f, f);
    for (const auto& target : targets) {
        engine::Transform* t = target.get();
        if (!t) continue;
        engine::Vector3 p = t->position();
        // A near-zero axis would make the division below blow up. With axis (0,0,1), a target at
        // (1,2,5) looks at (1,2,0).
        if (len2 < std::numeric_limits<float>::epsilon())
            t->LookAt(p);
        else
            t->LookAt(p - f * (engine::Vector3::Dot(p, f) / len2));
    }
}

}  // namespace game
