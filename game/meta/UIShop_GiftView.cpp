/*
 * Feeds the shop's gift packs to a recycling list in two steps. _OnCreateItem picks the template
 * and size for a row, and _OnItemChange later fills the view that shows it. Both read the table
 * kept by Init, which must therefore run first.
 */
#include "game/meta/UIShop_GiftView.h"

#include "engine/format/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/VxDebug.h"
#include "game/meta/UIShop_GiftViewItem.h"

namespace game {

GP_REGISTER(UIShop_GiftView, "UIShop_GiftView", "UIShop_GiftView") {}

void UIShop_GiftView::Init(const engine::SpriteAtlas* atlas, const data::Shop* table) {
    ShopAtlas = atlas;
    shop = table;
    if (!shop) VxDebug::Error("UIShop_GiftView: the Shop table is not loaded; the list is empty");
    // Without a table the list gets zero rows; _OnCreateItem relies on this, as it reads shop
    // without a null test.
    UIContentRecycleScrollViewList::Init(shop ? static_cast<int>(shop->ShopGiftOrder.size()) : 0);
}

UIContentRecycleScrollViewList::VirtualListItem* UIShop_GiftView::_OnCreateItem(UIContentRecycleScrollViewList*,
                                                                                 int row, VirtualListItem* item) {
    // The row is looked up twice: if ShopGiftOrder is {4, 2}, row 1 means gift 2, and ShopGift[2]
    // names the template.
    const int giftId = shop->ShopGiftOrder[static_cast<size_t>(row)];
    if (giftId < 0 || giftId >= static_cast<int>(shop->ShopGift.size())) {
        // No template has an empty key: the row keeps no height and is never bound.
        VxDebug::Error(engine::Format("UIShop_GiftView: row {0} names gift {1}, not in ShopGift ({2} gifts)", row,
                                      giftId, shop->ShopGift.size()));
        item->ItemKey.clear();
        item->Size = {};
        return item;
    }
    item->ItemKey = shop->ShopGift[static_cast<size_t>(giftId)].prefab_type;
    if (UIContentScrollViewItem* view = GetItemOnly(item->ItemKey); view && view->rt()) {
        item->Size = view->rt()->rect().size();
    } else {
        VxDebug::Error(engine::Format("UIShop_GiftView: no row template \"{0}\" for gift {1}", item->ItemKey, giftId));
        // The row keeps its key but takes no space, and unlike the bad gift id above it still goes
        // through OnCreateAfter.
        item->Size = {};
    }
    OnCreateAfter(item->ItemKey, row);
    return item;
}

void UIShop_GiftView::_OnItemChange(UIContentScrollViewItem* view, int row) {
    auto* item = dynamic_cast<UIShop_GiftViewItem*>(view);
    if (!item || !shop) return;
    item->ItemIndex = row;
    item->UpdateInfo(*shop, row);
}

}  // namespace game
