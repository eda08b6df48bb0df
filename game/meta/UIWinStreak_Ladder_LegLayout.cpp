// game/meta/UIWinStreak_Ladder_LegLayout.cpp
#include "game/meta/UIWinStreak_Ladder_LegLayout.h"

namespace game {

GP_REGISTER(UIWinStreak_Ladder_LegLayout, "UIWinStreak_Ladder_LegLayout", "UIWinStreak_Ladder_LegLayout") {
    t.Field("Bottom", &UIWinStreak_Ladder_LegLayout::Bottom);
    t.Field("Top", &UIWinStreak_Ladder_LegLayout::Top);
    t.Method("UpdateLayout", &UIWinStreak_Ladder_LegLayout::UpdateLayout);
}

// Reads the front entry alone, so a null front gives 0 even when later entries are set.
float UIWinStreak_Ladder_LegLayout::FirstHeight(const std::vector<engine::Ref<engine::RectTransform>>& parts) {
    return !parts.empty() && parts.front() ? parts.front()->rect().height : 0.0f;
}

// Null entries are skipped. The size is set against the current anchors, so the anchors themselves
// stay put.
void UIWinStreak_Ladder_LegLayout::SetHeight(std::vector<engine::Ref<engine::RectTransform>>& parts, float h) {
    for (auto& part : parts)
        if (part) part->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

// Without a RectTransform on this object the cast gives null and the legs keep their height. The
// top legs are not touched here.
void UIWinStreak_Ladder_LegLayout::UpdateLayout() {
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) set_BottomHeight(own->rect().height);
}

}  // namespace game
