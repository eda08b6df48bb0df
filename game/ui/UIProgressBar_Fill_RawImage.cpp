// game/ui/UIProgressBar_Fill_RawImage.cpp
#include "game/ui/UIProgressBar_Fill_RawImage.h"

namespace game {

// Shows a progress fraction on a RawFillImage; the base call comes first, so the image gets
// `percent`, with NaN already 0, and not `t`.
GP_REGISTER(UIProgressBar_Fill_RawImage, "UIProgressBar_Fill_RawImage", "Game.UI.UIProgressBar_Fill_RawImage") {
    t.Field("fill", &UIProgressBar_Fill_RawImage::fill);
}

void UIProgressBar_Fill_RawImage::SetPercent(float t) {
    UIProgressBar::SetPercent(t);
    if (RawFillImage* image = fill.get()) image->set_fillAmount(percent);
    UpdateNumber();
}

}  // namespace game
