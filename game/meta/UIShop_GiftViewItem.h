// game/meta/UIShop_GiftViewItem.h
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Shop.h"
#include "game/ui/UIContentScrollViewItem.h"

namespace engine {
class Text;
}

namespace game {

class UIPropItemInfo;
class UIStatusImage;

/// One gift row of the shop table: a title, or a pack's reward slots and one price button
/// per product. The shop's list binds it to a position; the fail window and the road-map
/// panels embed it alone and fill it with UpdateInfoFromGiftId.
///
/// A row template carries at least as many reward slots as its gifts have items and as
/// many price labels as they have products; a gift that needs more is refused with a
/// message naming it, and the row then shows nothing and sells nothing.
class UIShop_GiftViewItem : public UIContentScrollViewItem {
    GP_OBJECT(UIShop_GiftViewItem, UIContentScrollViewItem)

public:
    static constexpr const char* kTitleType = "TITLE";

    std::vector<engine::Ref<UIPropItemInfo>> PropItemInfos;  ///< Reward slots, in item order.
    std::vector<engine::Ref<engine::Text>> Button_IAPPrice;  ///< One per product button, in product order.
    engine::Ref<UIStatusImage> Title;
    bool hasPropItemInfo = true;
    int Index = 0;  ///< The list position shown.
    /// The gift shown; empty before the first fill and while a refused gift is shown.
    std::optional<data::Shop_ShopGift> data;

    /// The row at a list position: the gift ShopGiftOrder[position].
    void UpdateInfo(const data::Shop& shop, int position);
    /// Fills the row from ShopGift[giftId].
    void UpdateInfoFromGiftId(const data::Shop& shop, int giftId);
    /// The text of the first price label; empty without one.
    std::string IAPPrice() const;

    /// A price button: buys the product at that position of the gift's products.
    void OnBuy(int id);

protected:
    /// Starts the purchase of the gift's product `id` (a valid position).
    virtual void _OnBuy(int id);

private:
    /// Why the row cannot show the gift; empty when it can.
    std::string Refusal(const data::Shop& shop, const data::Shop_ShopGift& gift) const;
    void ShowNothing();
};

}  // namespace game
