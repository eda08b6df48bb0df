// game/foundation/RectTransformExt.cpp
#include "game/foundation/RectTransformExt.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace game {

GP_REGISTER(UILayoutItemProp, "UILayoutItemProp", "Game.UI.UILayoutItemProp") {
    t.Field("anchoredPosition", &UILayoutItemProp::anchoredPosition)
        .Field("localRotation", &UILayoutItemProp::localRotation)
        .Field("localScale", &UILayoutItemProp::localScale)
        .Field("sizeDelta", &UILayoutItemProp::sizeDelta);
}

// Copies values, so later changes to the rectangle do not reach the snapshot. Anchors and pivot
// are not recorded, and neither blend sets them.
UILayoutItemProp RectTransformExt::ToUILayoutItemProp(const engine::RectTransform& rect) {
    UILayoutItemProp p;
    p.anchoredPosition = rect.anchoredPosition();
    p.localRotation = rect.localRotation();
    p.localScale = rect.localScale();
    p.sizeDelta = rect.sizeDelta();
    return p;
}

void RectTransformExt::Lerp(engine::RectTransform& target, const UILayoutItemProp& left,
                            const UILayoutItemProp& right, float t) {
    // Clamped once here, which is why the unclamped vector lerps below cannot overshoot: t = 1.5
    // gives c = 1 and lands exactly on the right layout.
    const float c = engine::Mathf::Clamp01(t);
    target.set_anchoredPosition(engine::Vector2::LerpUnclamped(left.anchoredPosition, right.anchoredPosition, c));
    target.set_localScale(engine::Vector3::LerpUnclamped(left.localScale, right.localScale, c));
    target.set_sizeDelta(engine::Vector2::LerpUnclamped(left.sizeDelta, right.sizeDelta, c));
    // Takes the raw t because the quaternion lerp does its own clamping.
    target.set_localRotation(engine::Quaternion::Lerp(left.localRotation, right.localRotation, t));
}

// Overshoot is kept on purpose for all four values: from x = 10 to x = 20, t = 1.2 gives 22 and t
// = -0.1 gives 9. Scale and size can therefore go below zero when an end value is small.
void RectTransformExt::LerpUnclamped(engine::RectTransform& target, const UILayoutItemProp& left,
                                     const UILayoutItemProp& right, float t) {
    target.set_anchoredPosition(engine::Vector2::LerpUnclamped(left.anchoredPosition, right.anchoredPosition, t));
    target.set_localScale(engine::Vector3::LerpUnclamped(left.localScale, right.localScale, t));
    target.set_sizeDelta(engine::Vector2::LerpUnclamped(left.sizeDelta, right.sizeDelta, t));
    target.set_localRotation(engine::Quaternion::LerpUnclamped(left.localRotation, right.localRotation, t));
}

}  // namespace game
