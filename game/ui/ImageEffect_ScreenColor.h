// game/ui/ImageEffect_ScreenColor.h
#pragma once
#include "engine/math/Color.h"
#include "game/ui/ImageEffect_Base.h"

namespace game {

/// Tints the camera's image ("ImageEffect/ScreenColor"): colour × `_Color` × `_ColorMultiplier`.
class ImageEffect_ScreenColor : public ImageEffect_Base {
    GP_OBJECT(ImageEffect_ScreenColor, ImageEffect_Base)

public:
    float _ColorMultiplier = 1;
    engine::Color _Color = engine::Color::White();

    void SetParams() override;
};

}  // namespace game
