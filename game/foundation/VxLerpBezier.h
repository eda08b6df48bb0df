// game/foundation/VxLerpBezier.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class Transform;
}

namespace game {

/// Moves a target along a quadratic Bézier curve at p, unclamped: the three points are in
/// the driver's own local space and the target's world position follows them.
class VxLerpBezier : public VxLerpBase {
    GP_OBJECT(VxLerpBezier, VxLerpBase)

public:
    engine::Vector3 start;
    engine::Vector3 control;
    engine::Vector3 end;
    /// Null: its own transform (taken when it wakes).
    engine::Ref<engine::Transform> target;

    void Awake() override;
    /// The curve at t from a, b and c, as two linear steps: lerp(lerp(a, b, t), lerp(b, c, t), t).
    static engine::Vector3 Quadratic(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                     float t);

protected:
    void _Lerp(float value, bool event) override;
};

/// As VxLerpBezier, the points taken as they stand for the target's local position.
class VxLerpLocalBezier : public VxLerpBezier {
    GP_OBJECT(VxLerpLocalBezier, VxLerpBezier)

protected:
    void _Lerp(float value, bool event) override;
};

/// Moves its own rectangle's anchored position along a quadratic Bézier curve at p, unclamped.
class VxLerpRectTransformBezier : public VxLerpBase {
    GP_OBJECT(VxLerpRectTransformBezier, VxLerpBase)

public:
    engine::Vector2 start;
    engine::Vector2 control;
    engine::Vector2 end;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
