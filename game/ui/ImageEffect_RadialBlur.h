// game/ui/ImageEffect_RadialBlur.h
#pragma once
#include "game/ui/ImageEffect_Base.h"

namespace game {

/// A zoom blur toward a centre ("ImageEffect/RadialBlur"): sharp within `BufferRadius`,
/// smeared along the rays beyond it, `Level` samples a pixel.
class ImageEffect_RadialBlur : public ImageEffect_Base {
    GP_OBJECT(ImageEffect_RadialBlur, ImageEffect_Base)

public:
    int Level = 10;
    float BufferRadius = 0.5f;
    float CenterX = 0.5f;
    float CenterY = 0.5f;

    void SetParams() override;
};

}  // namespace game
