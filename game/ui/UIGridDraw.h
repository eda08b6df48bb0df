// game/ui/UIGridDraw.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// Tells a grid shader how many cells fit the screen, once before the first frame, when
/// `isFitScreen`: the cell size scales with the screen's short side against the design's,
/// and the image's material gets the ints "_GridParamsX" and "_GridParamsY" (cells across
/// and down, to the nearest whole number, halves to even). The shipped shader for it is
/// "UI/GridDraw".
class UIGridDraw : public engine::Component {
    GP_OBJECT(UIGridDraw, engine::Component)

public:
    float grid_size = 10;
    bool isFitScreen = false;
    engine::Ref<engine::Image> image;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
