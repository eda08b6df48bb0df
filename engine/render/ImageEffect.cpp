/*
 * Supplies the pass-through effect: a blit without a material, which derived effects replace by
 * overriding OnRenderImage.
 */
#include "engine/render/ImageEffect.h"

#include "engine/render/Graphics.h"

namespace engine {

GP_REGISTER(ImageEffect, "ImageEffect", "Engine.ImageEffect") {}

void ImageEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Graphics::Blit(source, destination);
}

}  // namespace engine
