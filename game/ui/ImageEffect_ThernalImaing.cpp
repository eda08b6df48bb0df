// game/ui/ImageEffect_ThernalImaing.cpp
#include "game/ui/ImageEffect_ThernalImaing.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderTexture.h"

namespace game {

using engine::RenderTexture;

GP_REGISTER(ImageEffect_ThernalImaing, "ImageEffect_ThernalImaing", "Game.UI.ImageEffect_ThernalImaing") {
    t.Field("_Emission", &ImageEffect_ThernalImaing::_Emission);
    t.Field("_EmissionColor", &ImageEffect_ThernalImaing::_EmissionColor);
    t.Field("_NegativeAmount", &ImageEffect_ThernalImaing::_NegativeAmount);
    t.Field("_RemapTextR", &ImageEffect_ThernalImaing::_RemapTextR);
    t.Field("_RemapTextG", &ImageEffect_ThernalImaing::_RemapTextG);
    t.Field("_RemapTextB", &ImageEffect_ThernalImaing::_RemapTextB);
    t.Field("_blurSize", &ImageEffect_ThernalImaing::_blurSize);
    t.Field("_downSample", &ImageEffect_ThernalImaing::_downSample);
    t.Field("_filterCount", &ImageEffect_ThernalImaing::_filterCount);
    t.Field("BlurShader", &ImageEffect_ThernalImaing::BlurShader);
    t.Field("BlurMaterial", &ImageEffect_ThernalImaing::BlurMaterial);
}

// The blur needs a material of its own beside EffectMaterial, which Awake has made by now if it
// could. It may stay empty, and OnRender allows for that.
void ImageEffect_ThernalImaing::OnInit() { EnsureMaterial(BlurMaterial, BlurShader); }

// This replaces the base drawing entirely and does not call SetParams, so all values for the
// shader are set here.
void ImageEffect_ThernalImaing::OnRender(RenderTexture* source, RenderTexture* destination) {
    if (BlurMaterial) BlurMaterial->SetFloat("_BlurSize", _blurSize);
    // With the defaults a 1920x1080 image goes through one round at 240x135 and comes back at full
    // size. Without a blur material Blur still runs, as plain copies down and up, so the image is
    // softened only by the resampling.
    RenderTexture* t = Blur(source, BlurMaterial.get(), _downSample, _filterCount);
    // The dereference relies on OnRenderImage, which calls OnRender only when EffectMaterial is
    // set.
    engine::Material& m = *EffectMaterial;
    m.SetFloat("_Emission", _Emission);
    m.SetFloat("_NegativeAmount", _NegativeAmount);
    m.SetColor("_EmissionColor", _EmissionColor);
    m.SetTexture("_RemapTextR", _RemapTextR);
    m.SetTexture("_RemapTextG", _RemapTextG);
    m.SetTexture("_RemapTextB", _RemapTextB);
    // The blurred image, not the source, goes through the look.
    engine::Graphics::Blit(t, destination, EffectMaterial.get(), -1);
    // The blurred texture is the input of the blit above, so it can go back only once that call
    // has been made.
    RenderTexture::ReleaseTemporary(t);
}

}  // namespace game
