// game/ui/ImageEffect_ThernalImaing.h
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "game/ui/ImageEffect_Base.h"

namespace game {

/// A thermal-camera look ("ImageEffect/ThermalImaging"): the image is blurred, its
/// brightness (inverted by `_NegativeAmount`) looked up in the three remap textures per
/// channel, and `_EmissionColor` added in proportion to the heat.
class ImageEffect_ThernalImaing : public ImageEffect_Base {
    GP_OBJECT(ImageEffect_ThernalImaing, ImageEffect_Base)

public:
    float _Emission = 1;
    engine::Color _EmissionColor = engine::Color::Black();
    float _NegativeAmount = 1;
    std::shared_ptr<engine::Texture> _RemapTextR;
    std::shared_ptr<engine::Texture> _RemapTextG;
    std::shared_ptr<engine::Texture> _RemapTextB;
    float _blurSize = 1;
    int _downSample = 3;
    int _filterCount = 1;
    engine::Shader* BlurShader = nullptr;
    std::shared_ptr<engine::Material> BlurMaterial;

    void OnInit() override;
    void OnRender(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace game
