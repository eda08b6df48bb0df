// game/ui/ImageEffect_Base.cpp
#include "game/ui/ImageEffect_Base.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace game {

using engine::Graphics;
using engine::RenderTexture;

GP_REGISTER(ImageEffect_Base, "ImageEffect_Base", "Game.UI.ImageEffect_Base") {
    t.Field("EffectShader", &ImageEffect_Base::EffectShader);
    t.Field("EffectMaterial", &ImageEffect_Base::EffectMaterial);
}

// A material that is already assigned wins over the shader. With neither, the pointer stays empty,
// and callers have to cope with that.
void ImageEffect_Base::EnsureMaterial(std::shared_ptr<engine::Material>& material, engine::Shader* shader) {
    if (!material && shader) material = std::make_shared<engine::Material>(shader);
}

// The effect material is made before OnInit runs, so an override can use it there if a shader or a
// material was set.
void ImageEffect_Base::Awake() {
    EnsureMaterial(EffectMaterial, EffectShader);
    OnInit();
}

void ImageEffect_Base::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // This test is what lets OnRender and SetParams overrides use EffectMaterial without checking
    // it. Calling them by another route needs the same check first.
    if (EffectMaterial)
        OnRender(source, destination);
    else
        Graphics::Blit(source, destination);
}

void ImageEffect_Base::OnRender(RenderTexture* source, RenderTexture* destination) {
    SetParams();
    Graphics::Blit(source, destination, EffectMaterial.get(), -1);
}

RenderTexture* ImageEffect_Base::Blur(RenderTexture* source, engine::Material* blur, int downSample, int iterations) {
    // The source's own size: a camera may render into a texture of another size than the screen.
    const int width = source ? source->width() : engine::Screen::width;
    const int height = source ? source->height() : engine::Screen::height;
    RenderTexture* t = RenderTexture::GetTemporary(width, height, false, engine::FilterMode::Bilinear);
    // The shift is limited because shifting an int by a negative count or by its full width is
    // undefined. A 1920x1080 source with downSample 2 works at 480x270; with 12 both sides would
    // shift to 0, so the lower bound of 1 keeps the texture valid.
    const int shift = std::clamp(downSample, 0, 30);
    const int w = std::max(width >> shift, 1), h = std::max(height >> shift, 1);
    RenderTexture* a = RenderTexture::GetTemporary(w, h);
    // Without a blur material the passes are plain copies.
    const int horizontal = blur ? 0 : -1, vertical = blur ? 1 : -1;
    // A single round needs no second scratch texture: the horizontal pass shrinks into a, and the
    // vertical pass enlarges into t.
    if (iterations == 1) {
        Graphics::Blit(source, a, blur, horizontal);
        Graphics::Blit(a, t, blur, vertical);
    } else {
        RenderTexture* b = RenderTexture::GetTemporary(w, h);
        Graphics::Blit(source, a, blur, horizontal);
        // Before and after each turn a holds the result of a horizontal pass, so the closing
        // vertical pass into t completes the last round. With 3 iterations that makes three
        // horizontal and three vertical passes. Zero or a negative count skips the loop and gives
        // the same passes as 1.
        for (int i = 0; i < iterations - 1; ++i) {
            Graphics::Blit(a, b, blur, vertical);
            Graphics::Blit(b, a, blur, horizontal);
        }
        Graphics::Blit(a, t, blur, vertical);
        RenderTexture::ReleaseTemporary(b);
    }
    // Only the scratch textures are given back here; t stays alive for the caller, who must
    // release it after its last use.
    RenderTexture::ReleaseTemporary(a);
    return t;
}

}  // namespace game
