// game/ui/ImageEffect_EdgeDetection.h
#pragma once
#include "engine/math/Color.h"
#include "game/ui/ImageEffect_Base.h"

namespace game {

/// Edges of the camera's image ("ImageEffect/EdgeDetection"): pass 0 draws the edges over
/// the image, or (with `_EdgeOnly` 1) over `_BackgroundColor`; with `IsAddtive` pass 1 adds
/// the edge colour onto the image instead.
class ImageEffect_EdgeDetection : public ImageEffect_Base {
    GP_OBJECT(ImageEffect_EdgeDetection, ImageEffect_Base)

public:
    float _EdgeOnly = 0;
    engine::Color _EdgeColor = engine::Color::Black();
    engine::Color _BackgroundColor = engine::Color::White();
    bool IsAddtive = false;
    int passId = 0;

    void SetParams() override;
    void OnRender(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace game
