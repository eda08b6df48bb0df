// game/foundation/RectTransformExt.h
#pragma once
#include "game/foundation/UILayoutItemProp.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Snapshots of a rectangle's layout and blends between two of them. They stand here, under
/// the lerp drivers that use them, and need only the UI layer.
class RectTransformExt {
public:
    /// The rectangle's anchored position, local rotation, local scale and size delta.
    static UILayoutItemProp ToUILayoutItemProp(const engine::RectTransform& rect);
    /// Position, scale and size at left + (right - left) × clamp01(t); the rotation by the
    /// normalised quaternion lerp at t (which clamps t itself).
    static void Lerp(engine::RectTransform& target, const UILayoutItemProp& left, const UILayoutItemProp& right,
                     float t);
    /// As Lerp with t unclamped throughout, so a t beyond 0..1 carries past the end layouts.
    static void LerpUnclamped(engine::RectTransform& target, const UILayoutItemProp& left,
                              const UILayoutItemProp& right, float t);
};

}  // namespace game
