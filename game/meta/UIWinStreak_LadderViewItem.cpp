// game/meta/UIWinStreak_LadderViewItem.cpp
#include "game/meta/UIWinStreak_LadderViewItem.h"

#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

GP_REGISTER(UIWinStreak_LadderViewItem, "UIWinStreak_LadderViewItem", "UIWinStreak_LadderViewItem") {
    t.Field("Level", &UIWinStreak_LadderViewItem::Level);
    t.Field("LevelBg", &UIWinStreak_LadderViewItem::LevelBg);
    t.Field("BoxBg", &UIWinStreak_LadderViewItem::BoxBg);
    t.Field("Box", &UIWinStreak_LadderViewItem::Box);
}

// i counts from 0 while the label and arrowId count from 1: for i = 2 the label reads 3, and the
// rung is complete from arrowId 3 upwards.
void UIWinStreak_LadderViewItem::UpdateInfo(int i, int arrowId, std::shared_ptr<engine::Sprite> box) {
    if (Level) Level->set_number(i + 1);
    SetStatus(arrowId >= i + 1);
    // Taken before the std::move below, which may leave box empty; the alpha afterwards depends on
    // the flag, not on the pointer.
    hasBox_ = box != nullptr;
    if (Box && box) UICommpentExtensionMethodes::SetSpriteFit(Box.get(), std::move(box));
    // A rung without a box keeps its objects active and turns them transparent. A reused item may
    // still hold its previous sprite, and alpha 0 is what hides it.
    const float alpha = hasBox_ ? 1.0f : 0.0f;
    if (Box) UICommpentExtensionMethodes::SetAlpha(Box.get(), alpha);
    if (BoxBg) UICommpentExtensionMethodes::SetAlpha(BoxBg.get(), alpha);
}

void UIWinStreak_LadderViewItem::SetStatus(bool complete) {
    if (LevelBg) LevelBg->set_color(complete ? kCompleteBg : engine::Color::White());
    if (!Level) return;
    Level->set_color(complete ? engine::Color::White() : kOpenText);
    Level->set_outlineWidth(complete ? kCompleteOutline : 0.0f);
}

// Tweens the two colours and leaves the outline width as SetStatus last set it.
void UIWinStreak_LadderViewItem::ChangeToComplete(float t) {
    if (LevelBg) UICommpentExtensionMethodes::ColorTo(LevelBg.get(), kCompleteBg, t);
    if (Level) UICommpentExtensionMethodes::ColorTo(Level.get(), engine::Color::White(), t);
}

}  // namespace game
