/*
 * Fills the gift list from the Shop table and the prop atlas at each opening, then moves it to row
 * 0 in the opening animation step; without a GiftView both are skipped.
 */
#include "game/meta/UIShop.h"

#include "game/data/DataTables.h"
#include "game/data/GameHelper.h"
#include "game/data/Shop.h"
#include "game/meta/UIShop_GiftView.h"

namespace game {

GP_REGISTER(UIShop, "UIShop", "UIShop") { t.Field("GiftView", &UIShop::GiftView); }

void UIShop::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    if (!GiftView) return;
    GiftView->Init(GameHelper::GetPropItemAtlas(), data::DataTables::GetInstance()->Get<data::Shop>());
}

void UIShop::OnOpenAnimation() {
    UIAnimationRoot::OnOpenAnimation();
    if (GiftView) GiftView->MovePanelToIndex(0, 0);
}

}  // namespace game
