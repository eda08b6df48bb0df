// game/foundation/VxLerpBezier.cpp
#include "game/foundation/VxLerpBezier.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

GP_REGISTER(VxLerpBezier, "VxLerpBezier", "Vx.Lerp.VxLerpBezier") {
    t.Field("start", &VxLerpBezier::start)
        .Field("control", &VxLerpBezier::control)
        .Field("end", &VxLerpBezier::end)
        .Field("target", &VxLerpBezier::target);
}

GP_REGISTER(VxLerpLocalBezier, "VxLerpLocalBezier", "Vx.Lerp.VxLerpLocalBezier") {}

GP_REGISTER(VxLerpRectTransformBezier, "VxLerpRectTransformBezier", "Vx.Lerp.VxLerpRectTransformBezier") {
    t.Field("start", &VxLerpRectTransformBezier::start)
        .Field("control", &VxLerpRectTransformBezier::control)
        .Field("end", &VxLerpRectTransformBezier::end);
}

engine::Vector3 VxLerpBezier::Quadratic(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                        float t) {
    // With a (0, 0, 0), b (0, 10, 0), c (10, 0, 0) and t 0.5, u is (0, 5, 0), v is (5, 5, 0) and
    // the result (2.5, 5, 0). The curve bends towards b without reaching it.
    const engine::Vector3 u = engine::Vector3::LerpUnclamped(a, b, t);
    const engine::Vector3 v = engine::Vector3::LerpUnclamped(b, c, t);
    return engine::Vector3::LerpUnclamped(u, v, t);
}

void VxLerpBezier::Awake() {
    // Filled in before the base's Awake, so the target is in place when Init runs.
    if (!target) target = transform();
    VxLerpBase::Awake();
}

void VxLerpBezier::_Lerp(float value, bool /*event*/) {
    engine::Transform* t = target.get();
    if (!t) return;
    const engine::Transform* own = transform();
    // The points are converted on every call, so with a separate target the curve follows this
    // object as it moves, turns or scales.
    t->set_position(Quadratic(own->TransformPoint(start), own->TransformPoint(control), own->TransformPoint(end), value));
}

void VxLerpLocalBezier::_Lerp(float value, bool /*event*/) {
    // No conversion takes place, so the points count in the space of the target's parent and this
    // object's own transform plays no part.
    if (engine::Transform* t = target.get()) t->set_localPosition(Quadratic(start, control, end, value));
}

void VxLerpRectTransformBezier::_Lerp(float value, bool /*event*/) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // On an object with a plain transform there is no anchored position, and nothing happens.
    if (!rect) return;
    // The same two steps as Quadratic, written out because that one takes Vector3. A value above 1
    // carries on past `end`.
    const engine::Vector2 u = engine::Vector2::LerpUnclamped(start, control, value);
    const engine::Vector2 v = engine::Vector2::LerpUnclamped(control, end, value);
    rect->set_anchoredPosition(engine::Vector2::LerpUnclamped(u, v, value));
}

}  // namespace game
