// game/ui/ImageEffect_EdgeDetection.cpp
#include "game/ui/ImageEffect_EdgeDetection.h"

#include "engine/render/Graphics.h"

namespace game {

GP_REGISTER(ImageEffect_EdgeDetection, "ImageEffect_EdgeDetection", "Game.UI.ImageEffect_EdgeDetection") {
    t.Field("_EdgeOnly", &ImageEffect_EdgeDetection::_EdgeOnly);
    t.Field("_EdgeColor", &ImageEffect_EdgeDetection::_EdgeColor);
    t.Field("_BackgroundColor", &ImageEffect_EdgeDetection::_BackgroundColor);
    t.Field("IsAddtive", &ImageEffect_EdgeDetection::IsAddtive);
    t.Field("passId", &ImageEffect_EdgeDetection::passId);
}

// passId is worked out anew on each draw from IsAddtive, so a value loaded or assigned to the
// field is overwritten before it is used. The background colour is sent only for pass 0.
void ImageEffect_EdgeDetection::SetParams() {
    EffectMaterial->SetFloat("_EdgeOnly", _EdgeOnly);
    EffectMaterial->SetColor("_EdgeColor", _EdgeColor);
    if (IsAddtive) {
        passId = 1;
    } else {
        passId = 0;
        EffectMaterial->SetColor("_BackgroundColor", _BackgroundColor);
    }
}

// The base version would draw all passes, while here just one is wanted. SetParams has to run
// before the blit because it chooses passId.
void ImageEffect_EdgeDetection::OnRender(engine::RenderTexture* source, engine::RenderTexture* destination) {
    SetParams();
    engine::Graphics::Blit(source, destination, EffectMaterial.get(), passId);
}

}  // namespace game
