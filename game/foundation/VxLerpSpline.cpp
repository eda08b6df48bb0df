// game/foundation/VxLerpSpline.cpp
#include "game/foundation/VxLerpSpline.h"

#include "engine/core/Transform.h"
#include "game/foundation/MathTools.h"

namespace game {

GP_REGISTER(VxLerpSpline, "VxLerpSpline", "Vx.Lerp.VxLerpSpline") {
    t.Field("points", &VxLerpSpline::points).Field("target", &VxLerpSpline::target);
}

void VxLerpSpline::Awake() {
    // The target is filled in before the base class wakes, so whatever the base does there already
    // finds one.
    if (!target) target = transform();
    VxLerpBase::Awake();
}

void VxLerpSpline::_Lerp(float value, bool /*event*/) {
    // The points are read through the driver's own transform, and a missing target skips the step.
    if (engine::Transform* t = target.get()) t->set_position(MathTools::GetSplinePoint(points, transform(), value));
}

}  // namespace game
