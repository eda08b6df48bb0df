// game/ui/UIProgressBar_Lerp.cpp
#include "game/ui/UIProgressBar_Lerp.h"

namespace game {

// Hands a progress fraction to a VxLerpBase animator once the base has stored it, then updates the
// number from the same `percent`.
GP_REGISTER(UIProgressBar_Lerp, "UIProgressBar_Lerp", "Game.UI.UIProgressBar_Lerp") {
    t.Field("vxLerpBase", &UIProgressBar_Lerp::vxLerpBase);
}

void UIProgressBar_Lerp::SetPercent(float t) {
    UIProgressBar::SetPercent(t);
    if (VxLerpBase* lerp = vxLerpBase.get()) lerp->Lerp(percent, false, true);
    UpdateNumber();
}

}  // namespace game
