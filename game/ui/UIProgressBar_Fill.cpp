// game/ui/UIProgressBar_Fill.cpp
#include "game/ui/UIProgressBar_Fill.h"

namespace game {

// Passes a progress fraction to a filled image and the number, reading `percent` after the base
// has turned NaN into 0.
GP_REGISTER(UIProgressBar_Fill, "UIProgressBar_Fill", "Game.UI.UIProgressBar_Fill") {
    t.Field("fill", &UIProgressBar_Fill::fill);
}

void UIProgressBar_Fill::SetPercent(float t) {
    UIProgressBar::SetPercent(t);
    if (engine::Image* image = fill.get()) image->set_fillAmount(percent);
    UpdateNumber();
}

}  // namespace game
