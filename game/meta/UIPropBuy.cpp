/*
 * Sells one configured prop offer for coins. OnOpen resolves the passed prop id to item, count and
 * price in `Datas`, or schedules a close when there is none; Buy charges the coins, grants the
 * item and closes. `isBuy` links Buy to OnCloseAnimationEnd, which announces the prop for its
 * flying icon only after a purchase.
 */
#include "game/meta/UIPropBuy.h"

#include "engine/format/Format.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/PropItemID.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/UIPropItemInfo.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/StringDefine.h"
#include "game/ui/VxTextNumber.h"

namespace game {

GP_REGISTER(UIPropBuy, "UIPropBuy", "UIPropBuy") {
    t.Field("PropItemInfo", &UIPropBuy::PropItemInfo)
        .Field("Price", &UIPropBuy::Price)
        .Field("Datas", &UIPropBuy::Datas)
        .Method("Buy", &UIPropBuy::Buy);
}

namespace {

// any_cast matches the exact stored type, so an int and a PropItemID need separate attempts. The
// pointer form gives null on a mismatch instead of throwing, and an empty value ends as nullopt.
std::optional<int> PropIdOf(const std::any& data) {
    if (const auto* id = std::any_cast<int>(&data)) return *id;
    if (const auto* id = std::any_cast<PropItemID>(&data)) return static_cast<int>(*id);
    return std::nullopt;
}

}  // namespace

// Only two prop ids have an offer here. The result is a copy of exactly three values, so a table
// row of 12, 3, 900, 7 would yield 12, 3, 900.
std::vector<int> UIPropBuy::OfferFor(int propId) {
    const data::GameConfig* config = data::DataTables::GetInstance()->Get<data::GameConfig>();
    if (!config) return {};
    const std::vector<int>* offer = propId == static_cast<int>(PropItemID::Prop_Random) ? &config->prop_move_add_tip_buy
                                    : propId == static_cast<int>(PropItemID::Prop_UAV)  ? &config->prop_uav_tip_buy
                                                                                        : nullptr;
    if (!offer) return {};
    if (offer->size() < 3) {
        VxDebug::Error(engine::Format("UIPropBuy: the offer of prop {0} holds {1} values, not item, count and price",
                                      propId, offer->size()));
        return {};
    }
    return {(*offer)[0], (*offer)[1], (*offer)[2]};
}

void UIPropBuy::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    // Reset on each opening: a true left from an earlier purchase would send the icon flying after
    // a close without buying.
    isBuy = false;
    const std::optional<int> id = PropIdOf(_data);
    // An empty list marks the refused opening, and Buy does nothing while it is empty.
    Datas = id ? OfferFor(*id) : std::vector<int>{};
    if (Datas.empty()) {
        VxDebug::Error(id ? engine::Format("UIPropBuy: prop {0} has no offer; the window closes", *id)
                          : std::string("UIPropBuy: opened without a prop id; the window closes"));
        // Not from inside the open: the window manager lists the window only after it.
        BehaviourExtensionMethods::WaitForEndFrame(this, [this] { Close(); });
        return;
    }
    if (UIPropItemInfo* slot = PropItemInfo.get()) slot->SetPropInfo(Datas[0], Datas[1]);
    if (VxTextNumber* price = Price.get()) price->set_number(Datas[2]);
}

void UIPropBuy::Buy() {
    // The isBuy test stops a second tap during the closing animation from charging again.
    if (!open_ || isBuy || Datas.size() < 3) return;
    // Looked up before any coins are taken, so that a missing node cannot leave the player charged
    // without the item.
    auto* shop = GlobalSetting::I ? static_cast<SettingNode_Shop*>(GlobalSetting::I->Find("SettingNode_Shop")) : nullptr;
    if (!shop) {
        VxDebug::Error("UIPropBuy: the shop node is not registered; nothing is sold");
        return;
    }
    // Paid and granted on disk together: a quit between two later writes would otherwise
    // keep the prop without its price.
    if (!GameHelper::UseMoney(Price ? Price->number() : Datas[2], true)) {
        if (UIManager* ui = UIManager::instance.get()) ui->OpenUI(std::string("UIShop"), {}, true);
        return;
    }
    shop->ApplyItemFromType(Datas[0], Datas[1]);
    shop->DumpAll();
    // Must be set before Close, since the end of the close reads it.
    isBuy = true;
    Close();
}

// The message carries the item id and the slot's transform as sender, or null without a slot. It
// goes out before the base class ends the close.
void UIPropBuy::OnCloseAnimationEnd() {
    if (isBuy && !Datas.empty())
        PellNotifyMsgHelper::Send_OnUICmd_Int(StringDefine::RefreshProp_SpriteFly, Datas[0],
                                              NotifySender(PropItemInfo ? PropItemInfo->transform() : nullptr));
    UIAnimationRoot::OnCloseAnimationEnd();
}

}  // namespace game
