// game/foundation/TransformExtensionMethods.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Helpers on transforms: one-axis setters, resets, distances, hierarchy lookups and the tween
/// shortcuts. Tween shortcuts take their start values when called, tween 0 to 1 with the tween
/// library's defaults (scaled time, no delay) and die with their transform.
struct TransformExtensionMethods {
    static void SetPositionX(engine::Transform* t, float x);
    static void SetPositionY(engine::Transform* t, float y);
    static void SetPositionZ(engine::Transform* t, float z);
    static void SetPositionXZ(engine::Transform* t, float x, float z);
    static void SetPositionXZ(engine::Transform* t, const engine::Vector3& v);  ///< v.y unused.
    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionY(engine::Transform* t, float y);
    static void SetLocalPositionZ(engine::Transform* t, float z);
    static void SetLocalEulerAngleX(engine::Transform* t, float x);
    static void SetLocalEulerAngleY(engine::Transform* t, float y);
    static void SetLocalEulerAngleZ(engine::Transform* t, float z);
    static void SetLocalScaleX(engine::Transform* t, float x);
    static void SetLocalScaleY(engine::Transform* t, float y);
    static void SetLocalScaleZ(engine::Transform* t, float z);
    static void SetUniformLocalScale(engine::Transform* t, float s);
    static void CopyPositionRotation(engine::Transform* t, const engine::Transform* target);
    /// Local Euler angles zero, local position zero, local scale one.
    static void TranformLocalReset(engine::Transform* t);
    /// World rotation identity, world position zero, local scale one.
    static void TranformWorldReset(engine::Transform* t);
    /// The parent's world rotation undone from `world`; `world` itself without a parent.
    static engine::Quaternion WorldToLocalRotationInParent(const engine::Transform* t, const engine::Quaternion& world);
    static engine::Vector3 GetForwardPosition(const engine::Transform* t, float distance);
    static engine::Vector3 GetForwardLocalPostion(const engine::Transform* t, float distance);

    static float DistanceTo(const engine::Transform* t, const engine::Transform* other);
    static float DistanceTo(const engine::Transform* t, const engine::GameObject* other);
    static float DistanceTo(const engine::Transform* t, const engine::Component* other);
    static float DistanceTo(const engine::Transform* t, const engine::Vector3& point);
    static float DistanceTo_XY(const engine::Transform* t, const engine::Vector3& point);
    static float DistanceTo_XZ(const engine::Transform* t, const engine::Vector3& point);
    static float LocalDistanceTo_XZ(const engine::Transform* t, const engine::Vector3& point);
    static float SqrDistanceTo(const engine::Transform* t, const engine::Transform* other);
    static float SqrDistanceTo(const engine::Transform* t, const engine::GameObject* other);
    static float SqrDistanceTo(const engine::Transform* t, const engine::Component* other);
    static float SqrDistanceTo(const engine::Transform* t, const engine::Vector3& point);

    /// The nearest ancestor with the name; null when none.
    static engine::Transform* FindParent(const engine::Transform* t, std::string_view name);
    /// `t` itself when it has the name, else the first match depth first, children in order.
    static engine::Transform* FindChildDeep(engine::Transform* t, std::string_view name);
    /// Every descendant with the name, depth first (`t` itself excluded).
    static std::vector<engine::Transform*> FindChildrenDeep(engine::Transform* t, std::string_view name);
    template <class T>
    static T* FindComponentInParent(const engine::Transform* t) {
        return t->gameObject()->GetComponentInParent<T>();
    }
    /// Names from the root down, joined by "/".
    static std::string HierarchyName(const engine::Transform* t);

    // Tween shortcuts.
    /// Turns the forward axis toward `direction` (spherical interpolation).
    static engine::Tween DODirection(engine::Transform* t, const engine::Vector3& direction, float time);
    /// Grows to `scale` at half time and returns to the start scale at the end.
    static engine::Tween DOScaleSin(engine::Transform* t, const engine::Vector3& scale, float time);
    /// Uniform local scale = curve(t).
    static engine::Tween DOScaleByCurve(engine::Transform* t, const engine::AnimationCurve& curve, float time);
    static engine::Tween DOAnchoredMove(engine::RectTransform* t, const engine::Vector2& position, float time);
    /// The anchored position with the local z as its third axis.
    static engine::Tween DOAnchored3DMove(engine::RectTransform* t, const engine::Vector3& position, float time);
    /// Follows the destination's current position at every step.
    static engine::Tween DOMoveByTransform(engine::Transform* t, engine::Transform* destination, float time);
    /// A world move lasting (distance at the call / speed) seconds.
    static engine::Tween DOMoveBySpeed(engine::Transform* t, const engine::Vector3& position, float speed);
    static engine::Tween DOLocalMoveBySpeed(engine::Transform* t, const engine::Vector3& position, float speed);
};

}  // namespace game
