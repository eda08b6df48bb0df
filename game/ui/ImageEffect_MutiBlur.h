// game/ui/ImageEffect_MutiBlur.h
#pragma once
#include "game/ui/ImageEffect_Base.h"

namespace game {

/// Blurs the camera's image around a sharp centre ("ImageEffect/Blur" for the passes,
/// "ImageEffect/BlurAdditive" to mix): only when the player's blur switch was on when the
/// camera's object was created, otherwise the image is copied unchanged.
class ImageEffect_MutiBlur : public ImageEffect_Base {
    GP_OBJECT(ImageEffect_MutiBlur, ImageEffect_Base)

public:
    engine::Shader* AdditveShader = nullptr;
    std::shared_ptr<engine::Material> AdditveMaterial;
    float _Control = 0;
    float _ColorMultiplier = 0;
    float _BlurSize = 1;
    float _CenterX = 0.5f;
    float _CenterY = 0.5f;
    float _CenterRadius = 0.15f;
    int _Iterations = 3;
    float _BlurSpread = 0.6f;  ///< Not used.
    int _DownSample = 2;
    float _ShadowParams = 0.02f;
    bool isBlurOpen = false;

    /// Makes the additive material and reads the blur switch (once).
    void OnInit() override;
    void OnRender(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace game
