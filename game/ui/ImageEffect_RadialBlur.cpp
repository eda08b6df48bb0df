// game/ui/ImageEffect_RadialBlur.cpp
#include "game/ui/ImageEffect_RadialBlur.h"

namespace game {

GP_REGISTER(ImageEffect_RadialBlur, "ImageEffect_RadialBlur", "Game.UI.ImageEffect_RadialBlur") {
    t.Field("Level", &ImageEffect_RadialBlur::Level);
    t.Field("BufferRadius", &ImageEffect_RadialBlur::BufferRadius);
    t.Field("CenterX", &ImageEffect_RadialBlur::CenterX);
    t.Field("CenterY", &ImageEffect_RadialBlur::CenterY);
}

// The base OnRender calls this before each blit, and only when EffectMaterial exists, so it needs
// no null check and changed fields show on the next draw. BufferRadius is sent under the name
// _Radius.
void ImageEffect_RadialBlur::SetParams() {
    EffectMaterial->SetInt("_Level", Level);
    EffectMaterial->SetFloat("_CenterX", CenterX);
    EffectMaterial->SetFloat("_CenterY", CenterY);
    EffectMaterial->SetFloat("_Radius", BufferRadius);
}

}  // namespace game
