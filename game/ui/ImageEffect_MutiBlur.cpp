// game/ui/ImageEffect_MutiBlur.cpp
#include "game/ui/ImageEffect_MutiBlur.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderTexture.h"
#include "game/data/GameDefine.h"

namespace game {

using engine::RenderTexture;

GP_REGISTER(ImageEffect_MutiBlur, "ImageEffect_MutiBlur", "Game.UI.ImageEffect_MutiBlur") {
    t.Field("AdditveShader", &ImageEffect_MutiBlur::AdditveShader);
    t.Field("AdditveMaterial", &ImageEffect_MutiBlur::AdditveMaterial);
    t.Field("_Control", &ImageEffect_MutiBlur::_Control);
    t.Field("_ColorMultiplier", &ImageEffect_MutiBlur::_ColorMultiplier);
    t.Field("_BlurSize", &ImageEffect_MutiBlur::_BlurSize);
    t.Field("_CenterX", &ImageEffect_MutiBlur::_CenterX);
    t.Field("_CenterY", &ImageEffect_MutiBlur::_CenterY);
    t.Field("_CenterRadius", &ImageEffect_MutiBlur::_CenterRadius);
    t.Field("_Iterations", &ImageEffect_MutiBlur::_Iterations);
    t.Field("_BlurSpread", &ImageEffect_MutiBlur::_BlurSpread);
    t.Field("_DownSample", &ImageEffect_MutiBlur::_DownSample);
    t.Field("_ShadowParams", &ImageEffect_MutiBlur::_ShadowParams);
    t.Field("isBlurOpen", &ImageEffect_MutiBlur::isBlurOpen);
}

// Awake has already dealt with EffectMaterial, so only the second material is made here. The
// switch overwrites whatever isBlurOpen was loaded with; after that OnRender checks the field on
// each draw, so code that changes it later still takes effect.
void ImageEffect_MutiBlur::OnInit() {
    EnsureMaterial(AdditveMaterial, AdditveShader);
    isBlurOpen = GameDefine::isBlurOn;
}

void ImageEffect_MutiBlur::OnRender(RenderTexture* source, RenderTexture* destination) {
    // Leaving here, before any temporary texture is taken, means there is nothing to release on
    // this path.
    if (!isBlurOpen) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    EffectMaterial->SetFloat("_BlurSize", _BlurSize);
    // The result has the source's size whatever the down-sampling. With the default settings a
    // 1920x1080 image is blurred at 480x270 in three rounds. This method owns t from here on.
    RenderTexture* t = Blur(source, EffectMaterial.get(), _DownSample, _Iterations);
    engine::Material* additive = AdditveMaterial.get();
    // The additive material may be empty when no shader was set for it. The last blit then gets a
    // null material and copies the sharp source, so the blur does not show.
    if (additive) {
        additive->SetTexture("_BlurTex", t);
        additive->SetFloat("_ColorMultiplier", _ColorMultiplier);
        additive->SetFloat("_CenterX", _CenterX);
        additive->SetFloat("_CenterY", _CenterY);
        additive->SetFloat("_CenterRadius", _CenterRadius);
        additive->SetFloat("_ShadowParams", _ShadowParams);
        additive->SetFloat("_Control", _Control);
    }
    // The sharp source is the blit's input, and the blurred copy reaches the shader only as
    // _BlurTex. That is why t may be released only after this call.
    engine::Graphics::Blit(source, destination, additive, -1);
    RenderTexture::ReleaseTemporary(t);
}

}  // namespace game
