// game/ui/UIProgressBar_Fill_TextFlag.cpp
#include "game/ui/UIProgressBar_Fill_TextFlag.h"

#include <cmath>

namespace game {

// Picks a label's text from a list by rounding a number to an index, independently of SetPercent.
GP_REGISTER(UIProgressBar_Fill_TextFlag, "UIProgressBar_Fill_TextFlag", "Game.UI.UIProgressBar_Fill_TextFlag") {
    t.Field("text", &UIProgressBar_Fill_TextFlag::text);
    t.Field("conent", &UIProgressBar_Fill_TextFlag::conent);
}

void UIProgressBar_Fill_TextFlag::ChangeContent(float t) {
    engine::Text* label = text.get();
    float at = std::nearbyint(t);
    // !(at >= 0) rejects NaN too. With three entries, 2.5 rounds to 2 and shows the last; 2.6
    // rounds to 3 and changes nothing.
    if (!label || !(at >= 0) || at >= static_cast<float>(conent.size())) return;
    label->set_text(conent[static_cast<size_t>(at)]);
}

}  // namespace game
