/*
 * Shows one gift pack on a shop row and starts the purchase of its products. A list row comes in
 * through UpdateInfo, which turns its position into a gift id; UpdateInfoFromGiftId can also be
 * called directly. A gift is shown only after Refusal finds nothing wrong, otherwise ShowNothing
 * blanks the row. The accepted gift is kept in data, which OnBuy reads when a price button is
 * pressed.
 */
#include "game/meta/UIShop_GiftViewItem.h"

#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Text.h"
#include "game/data/UIPropItemInfo.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/framework/VxDebug.h"
#include "game/services/IAPTools.h"
#include "game/ui/UIStatusImage.h"

namespace game {

GP_REGISTER(UIShop_GiftViewItem, "UIShop_GiftViewItem", "UIShop_GiftViewItem") {
    t.Field("PropItemInfos", &UIShop_GiftViewItem::PropItemInfos)
        .Field("Button_IAPPrice", &UIShop_GiftViewItem::Button_IAPPrice)
        .Field("Title", &UIShop_GiftViewItem::Title)
        .Field("hasPropItemInfo", &UIShop_GiftViewItem::hasPropItemInfo);
    t.Method("OnBuy", &UIShop_GiftViewItem::OnBuy);
}

namespace {
/// The store's price text; "---" also while there is no purchase manager.
std::string Price(const std::string& key) { return IAPTools::I ? IAPTools::I->GetIAPPrice(key) : "---"; }
}  // namespace

// Position counts rows, not gifts: with ShopGiftOrder {4, 2}, position 1 shows gift 2. Index is
// set even when the position turns out to be invalid.
void UIShop_GiftViewItem::UpdateInfo(const data::Shop& shop, int position) {
    Index = position;
    if (position < 0 || position >= static_cast<int>(shop.ShopGiftOrder.size())) {
        VxDebug::Error(engine::Format("UIShop_GiftViewItem: row {0} is not in ShopGiftOrder ({1} rows)", position,
                                      shop.ShopGiftOrder.size()));
        ShowNothing();
        return;
    }
    UpdateInfoFromGiftId(shop, shop.ShopGiftOrder[static_cast<size_t>(position)]);
}

// Returns the reason why this row cannot show the gift, or an empty string if it can.
// UpdateInfoFromGiftId indexes the layouts, labels, counts and ShopItem without further tests, so
// a check removed here must be replaced there.
std::string UIShop_GiftViewItem::Refusal(const data::Shop& shop, const data::Shop_ShopGift& gift) const {
    // A title needs a layout and nothing else; its products and items are not examined.
    if (gift.prefab_type == kTitleType)
        return gift.layouts.empty() ? "a title without layouts" : std::string();
    // Fewer products than labels are accepted, more are not: 3 products on a row with 2 labels are
    // refused.
    if (gift.iap_product.size() > Button_IAPPrice.size())
        return engine::Format("{0} products but {1} price labels on the row", gift.iap_product.size(),
                              Button_IAPPrice.size());
    // A row without reward slots never reads the items, so a mismatch among them does not matter.
    if (!hasPropItemInfo) return {};
    if (gift.item_id.size() > PropItemInfos.size())
        return engine::Format("{0} items but {1} reward slots on the row", gift.item_id.size(), PropItemInfos.size());
    if (gift.item_counts.size() < gift.item_id.size())
        return engine::Format("{0} items but {1} item_counts", gift.item_id.size(), gift.item_counts.size());
    for (int item : gift.item_id)
        if (item < 0 || item >= static_cast<int>(shop.ShopItem.size()))
            return engine::Format("item {0} is not in ShopItem ({1} items)", item, shop.ShopItem.size());
    return {};
}

// Checks come first and changes after, so a refused gift never leaves the row half filled. Each
// refusal is logged and ends in ShowNothing, which also removes the gift shown before.
void UIShop_GiftViewItem::UpdateInfoFromGiftId(const data::Shop& shop, int giftId) {
    if (giftId < 0 || giftId >= static_cast<int>(shop.ShopGift.size())) {
        VxDebug::Error(engine::Format("UIShop_GiftViewItem: gift {0} is not in ShopGift ({1} gifts); shown empty",
                                      giftId, shop.ShopGift.size()));
        ShowNothing();
        return;
    }
    const data::Shop_ShopGift& gift = shop.ShopGift[static_cast<size_t>(giftId)];
    if (const std::string why = Refusal(shop, gift); !why.empty()) {
        VxDebug::Error(engine::Format("UIShop_GiftViewItem {0}: gift {1} (\"{2}\", {3}): {4}; shown empty",
                                      gameObject()->name(), giftId, gift.name, gift.prefab_type, why));
        ShowNothing();
        return;
    }
    // Set once the gift has passed the checks, so OnBuy works with the gift that is on show.
    data = gift;

    if (gift.prefab_type == kTitleType) {
        // Refusal has already made sure that a title has at least one layout.
        if (Title) Title->SetStatus(gift.layouts[0]);
        return;
    }
    if (gift.iap_product.size() > 1) {
        // Product i belongs to label i, and OnBuy takes the same number, so the buttons must
        // follow the order of the labels.
        for (size_t i = 0; i < gift.iap_product.size(); ++i)
            if (engine::Text* label = Button_IAPPrice[i].get()) label->set_text(Price(gift.iap_product[i]));
    } else if (gift.iap_product.size() == 1) {
        if (engine::Text* label = Button_IAPPrice[0].get()) label->set_text(Price(gift.iap_product[0]));
    }
    if (!hasPropItemInfo) return;
    // Slots past the gift's items are hidden, so a reused row shows no item of another gift.
    for (size_t i = 0; i < PropItemInfos.size(); ++i) {
        UIPropItemInfo* slot = PropItemInfos[i].get();
        if (!slot) continue;
        // With 2 items and 4 slots, slots 0 and 1 are shown and filled while 2 and 3 are switched
        // off.
        const bool used = i < gift.item_id.size();
        BehaviourExtensionMethods::SetActiveSelfEco(slot->gameObject(), used);
        if (used)
            slot->SetPropInfo(shop.ShopItem[static_cast<size_t>(gift.item_id[i])].type, gift.item_counts[i]);
    }
}

// Dropping data is what makes OnBuy refuse a press on a blank row; the rest clears what the last
// gift left on screen.
void UIShop_GiftViewItem::ShowNothing() {
    data.reset();
    for (auto& slot : PropItemInfos)
        if (slot) BehaviourExtensionMethods::SetActiveSelfEco(slot->gameObject(), false);
    for (auto& label : Button_IAPPrice)
        if (label) label->set_text("");
    if (Title) Title->SetStatus(-1);
}

// Reads the price back from the first label, so it is whatever text was last shown there; empty if
// the row has no such label.
std::string UIShop_GiftViewItem::IAPPrice() const {
    engine::Text* label = Button_IAPPrice.empty() ? nullptr : Button_IAPPrice[0].get();
    return label ? label->text() : std::string();
}

// The id is a position in the gift's product list, not a gift id: a gift with 2 products accepts 0
// and 1. Without a gift, every id is logged and ignored.
void UIShop_GiftViewItem::OnBuy(int id) {
    if (!data || id < 0 || id >= static_cast<int>(data->iap_product.size())) {
        VxDebug::Error(engine::Format("## UIShop_GiftViewItem {0}: no product {1} in its gift ({2}); ignored",
                                      gameObject()->name(), id, data ? data->iap_product.size() : 0));
        return;
    }
    _OnBuy(id);
}

// Relies on OnBuy having checked data and id, and uses both unchecked.
void UIShop_GiftViewItem::_OnBuy(int id) {
    if (!IAPTools::I) {
        VxDebug::Error("## UIShop_GiftViewItem: no purchase manager; " + data->iap_product[static_cast<size_t>(id)] +
                       " not bought");
        return;
    }
    // Only the product key is passed on; this class grants no items itself.
    IAPTools::I->BuyItem(data->iap_product[static_cast<size_t>(id)]);
}

}  // namespace game
