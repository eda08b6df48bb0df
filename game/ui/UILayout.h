// game/ui/UILayout.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Where one rectangle goes in a layout, and whether it shows.
struct UILayoutParams {
    GP_RECORD(UILayoutParams)
    engine::Ref<engine::RectTransform> target;
    engine::Vector2 pos;  ///< Anchored position.
    engine::Quaternion localRotation = engine::Quaternion::Identity();
    engine::Vector3 localScale = engine::Vector3::One();
    engine::Vector2 size;  ///< Size delta.
    bool targetActive = true;
};

/// One named arrangement: the places of a set of rectangles.
struct UILayoutData {
    GP_RECORD(UILayoutData)
    std::vector<UILayoutParams> paramsList;
};

/// Layouts that move, turn, scale, resize and show or hide a set of rectangles in one call.
class UILayout : public engine::Component {
    GP_OBJECT(UILayout, engine::Component)

public:
    std::vector<UILayoutData> layoutDatas;
    int Id = 0;               ///< The layout shown last.
    bool OnlyAcitve = false;  ///< Only show and hide, never move.

    /// Shows layout `id`: each target takes its place (unless OnlyAcitve), then is shown or
    /// hidden when its state in the hierarchy differs. An id that is no layout's is ignored
    /// with a warning.
    void SwitchLayout(int id);

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
