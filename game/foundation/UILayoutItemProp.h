// game/foundation/UILayoutItemProp.h
#pragma once
#include "engine/core/Reflect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

/// A snapshot of a rectangle's layout: where it is, how it is turned, scaled and sized.
struct UILayoutItemProp {
    GP_RECORD(UILayoutItemProp)

    engine::Vector2 anchoredPosition;
    engine::Quaternion localRotation = engine::Quaternion::Identity();
    engine::Vector3 localScale = engine::Vector3::One();
    engine::Vector2 sizeDelta;
};

}  // namespace game
