// game/meta/UIRoadTripGift.cpp
#include "game/meta/UIRoadTripGift.h"

#include "game/data/DataTables.h"
#include "game/data/Shop.h"

namespace game {

GP_REGISTER(UIRoadTripGift, "UIRoadTripGift", "UIRoadTripGift") { t.Field("GiftItem", &UIRoadTripGift::GiftItem); }

// Fills the row by gift id, without going through ShopGiftOrder; if the Shop table or GiftItem is
// absent, the row is left as it was.
void UIRoadTripGift::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    if (const data::Shop* shop = data::DataTables::GetInstance()->Get<data::Shop>())
        if (GiftItem) GiftItem->UpdateInfoFromGiftId(*shop, kGift);
}

}  // namespace game
