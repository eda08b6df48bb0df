// game/ui/UIHeightFix.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Grows its rectangle, once before the first frame, down to the top of `bottomPadding` (the
/// gap between the two less that rectangle's height); it never shrinks. Both lengths are
/// measured in the units of its own rectangle, so a canvas scale changes nothing.
class UIHeightFix : public engine::Component {
    GP_OBJECT(UIHeightFix, engine::Component)

public:
    float offset = 0;  ///< Not used.
    engine::Ref<engine::RectTransform> bottomPadding;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
