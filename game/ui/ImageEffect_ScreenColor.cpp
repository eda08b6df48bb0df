// game/ui/ImageEffect_ScreenColor.cpp
#include "game/ui/ImageEffect_ScreenColor.h"

namespace game {

GP_REGISTER(ImageEffect_ScreenColor, "ImageEffect_ScreenColor", "Game.UI.ImageEffect_ScreenColor") {
    t.Field("_ColorMultiplier", &ImageEffect_ScreenColor::_ColorMultiplier);
    t.Field("_Color", &ImageEffect_ScreenColor::_Color);
}

// Runs from the base OnRender ahead of each blit, with EffectMaterial known to exist. The
// defaults, white and 1, are neutral factors.
void ImageEffect_ScreenColor::SetParams() {
    EffectMaterial->SetFloat("_ColorMultiplier", _ColorMultiplier);
    EffectMaterial->SetColor("_Color", _Color);
}

}  // namespace game
