// game/data/SettingNode_Shop.cpp
#include "game/data/SettingNode_Shop.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/PropItemID.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/data/ShopServices.h"
#include "game/foundation/StoreTools.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"

namespace game {

// Turns product keys from the store and item types from other nodes into changes of the player's
// state. A store callback goes through OnBuySuccess, which finds the pack with FindPack and hands
// each item to ApplyItem; that resolves the shop row to a type for ApplyItemFromType, where the
// change is made. Callers that already hold a type, such as the win streak, enter at
// ApplyItemFromType and flush with DumpAll. The callbacks then report the outcome to the purchase
// windows. Read must run first, since it builds the key index and registers the listener.
GP_REGISTER(SettingNode_Shop, "SettingNode_Shop", "SettingNode_Shop") {}

namespace {

/// A command to one of the purchase windows; dropped when that window is not open.
void SendWindowCmd(const char* window, std::string_view cmd, int intParams = 0,
                   const data::Shop_ShopGift* pack = nullptr, const std::string& text = {}) {
    NotifyEvent* e = NotifacitionManager::AllocateEvent();
    e->Cmd = cmd;
    e->ParamsInt = intParams;
    e->ParamsString = text;
    // Failure and cancel commands pass no pack, so Sender is set only when there is one to show.
    if (pack) e->Sender = NotifySender::Record(*pack);
    UIManager::SendCmd(window, e);
}

/// The message the wait screen shows when a product cannot be delivered.
constexpr const char* kUndeliverable = "This product is not in the shop";

}  // namespace

SettingNode_Shop::~SettingNode_Shop() {
    if (registered_) ShopServices::Current().RemoveListener(this);
}

void SettingNode_Shop::Read() {
    // May be null when the player node is not registered; ApplyItemFromType and DumpAll look it up
    // again in that case.
    PlayerSetting = GameDataAccess::Player();
    GiftList.clear();
    ItemList.clear();
    IAPInfoKey2Gift.clear();
    if (const data::Shop* shop = data::DataTables::GetInstance()->Get<data::Shop>()) {
        GiftList = shop->ShopGift;
        ItemList = shop->ShopItem;
    } else {
        VxDebug::Error("SettingNode_Shop: the Shop table is not loaded; purchases grant nothing");
    }
    for (size_t i = 0; i < GiftList.size(); ++i)
        for (const std::string& key : GiftList[i].iap_product) {
            // emplace keeps an existing entry, so the lowest pack index wins: a key listed in
            // packs 1 and 4 stays mapped to 1, and the duplicate is only logged.
            auto [it, added] = IAPInfoKey2Gift.emplace(key, static_cast<int>(i));
            if (!added)
                VxDebug::Error(engine::Format("SettingNode_Shop: the Shop table lists \"{0}\" in packs {1} and {2}; "
                                              "the first one is sold",
                                              key, it->second, i));
        }
    VxDebug::Info("## Shop Init");
    // Read can run again to reload the tables; a second registration could deliver one purchase
    // twice.
    if (!registered_) {
        ShopServices::Current().AddListener(this);
        registered_ = true;
    }
}

// --- Grants ---

void SettingNode_Shop::ApplyItemFromType(int type, int count) {
    VxDebug::Info(engine::Format("ApplyItem Item {0} {1}", type, count));
    SettingNode_PlayerSetting* player = PlayerSetting ? PlayerSetting : GameDataAccess::Player();
    // Each case that dereferences the player node calls this first. It logs and returns false when
    // the node is missing, so the case leaves without granting.
    auto needPlayer = [&] {
        if (!player) VxDebug::Error(engine::Format("## ApplyItem {0}: the player node is not registered", type));
        return player != nullptr;
    };
    switch (static_cast<PropItemID>(type)) {
        case PropItemID::RemoveAds:
            if (!needPlayer()) return;
            player->GrantRemoveAds();
            PellNotifyMsgHelper::Send_OnUICmd("UICmd_RemoveAds");
            ShopServices::Current().HideBanner();
            break;
        case PropItemID::GoldenPass:
        case PropItemID::RoadMap_JumpLevel: {
            // Either the settings object or the node may be absent; both end in the null check
            // below. The cast relies on the node being registered under this name with this type.
            auto* roadMap = GlobalSetting::I ? static_cast<SettingNode_RoadMap*>(GlobalSetting::I->Find("SettingNode_RoadMap"))
                                             : nullptr;
            if (!roadMap) {
                VxDebug::Warnning(engine::Format("## ApplyItem {0}: the road map is not registered; nothing granted", type));
                return;
            }
            if (static_cast<PropItemID>(type) == PropItemID::GoldenPass) {
                // The pass raises the energy cap; the difference is granted with it.
                roadMap->isGoldenActive = true;
                // PowerMaxId already selects the higher cap when the energy is added. With caps of
                // 30 and 50, for example, 20 energy is granted.
                GameDefine::PowerMaxId = 1;
                GameHelper::UpdatePower(GameDefine::MaxPowerArray[1] - GameDefine::MaxPowerArray[0], true);
                EnergyBarSender::Refresh(false);
            } else {
                // The size of the jump comes from the config; the count argument is not used for
                // this type.
                const data::GameConfig* config = GameDataAccess::Config("SettingNode_Shop.ApplyItemFromType");
                const int jump = config ? config->roadMap_JumpLevel_count : 0;
                // The clamp stops at the end of the table: level 28 with a jump of 5 and 30 rows
                // becomes 30, a finished season. The oil is cleared below because it belonged to
                // the level that was skipped.
                roadMap->Level = std::clamp(roadMap->Level + jump, 0, roadMap->Max());
                roadMap->LevelOil = 0;
            }
            roadMap->Save();
            break;
        }
        case PropItemID::Power:
            GameHelper::UpdatePower(count, true);
            EnergyBarSender::Refresh(false);
            break;
        case PropItemID::Money:
            GameHelper::AddMoney(count, true);
            MoneyBarSender::Refresh(false);
            break;
        case PropItemID::VideoTicket:
            // The sign of count selects the grant: zero or more adds that many tickets, a negative
            // count turns on unlimited tickets.
            if (count >= 0) {
                GameHelper::UpdateTicket(count, true);  // refreshes the ticket bar itself
            } else {
                if (!needPlayer()) return;
                player->GrantTicketUnlimit();
                TicketBarSender::Refresh(false);
            }
            break;
        case PropItemID::Prop_UAV:
        case PropItemID::Prop_Random:
            if (!needPlayer()) return;
            player->AddProp(static_cast<PropItemID>(type), count);
            break;
        case PropItemID::Power_InfinityInTime:
            if (!needPlayer()) return;
            // Count is in seconds. Time still running is extended, so a deadline of 1000 at second
            // 400 plus 3600 becomes 4600. A lapsed deadline restarts from now: at second 5000 it
            // becomes 8600.
            if (player->isPowerUnlimit())
                player->PowerLimitTimeStamp += count;
            else
                player->PowerLimitTimeStamp = static_cast<int>(TimeTools::TimeStampSnd() + count);
            // The deadline was written straight to the field, so it needs its own Save; AddProp
            // and the grant methods save by themselves.
            player->Save();
            EnergyBarSender::Refresh(false);
            break;
        default:
            break;  // cosmetics and unlocks the game does not sell, and unknown types
    }
}

// The id is a row index into ItemList, not an item type; passing a PropItemID here would grant
// whatever row happens to sit at that position.
void SettingNode_Shop::ApplyItem(int id, int count) {
    VxDebug::Info(engine::Format("## IAP ApplyItem Item {0} {1}", id, count));
    if (id < 0 || id >= static_cast<int>(ItemList.size())) {
        VxDebug::Error(engine::Format("## IAP ApplyItem: no shop item {0} (the Shop table has {1}); skipped", id,
                                      ItemList.size()));
        return;
    }
    const int type = ItemList[static_cast<size_t>(id)].type;
    if (type == static_cast<int>(PropItemID::Ball) || type == static_cast<int>(PropItemID::Skin) ||
        type == static_cast<int>(PropItemID::Tail))
        return;
    ApplyItemFromType(type, count);
}

// Dumps the player node alone plus the key-value store, whereas the purchase paths dump through
// GlobalSetting::I.
void SettingNode_Shop::DumpAll() {
    if (SettingNode_PlayerSetting* player = PlayerSetting ? PlayerSetting : GameDataAccess::Player()) player->Dump();
    StoreTools::Save();
}

// The pointer refers into GiftList, so it must not be kept across a Read. The index is checked
// again because the map and the list are both public and can be changed separately.
const data::Shop_ShopGift* SettingNode_Shop::FindPack(const std::string& key) const {
    auto it = IAPInfoKey2Gift.find(key);
    if (it == IAPInfoKey2Gift.end() || it->second < 0 || it->second >= static_cast<int>(GiftList.size())) return nullptr;
    return &GiftList[static_cast<size_t>(it->second)];
}

SettingNode_Shop::BuyResult SettingNode_Shop::OnBuySuccess(const std::string& key, bool dump) {
    BuyResult result;
    const data::Shop_ShopGift* pack = FindPack(key);
    if (!pack) {
        VxDebug::Error("## IAP No Gift Pack For " + key + "; nothing granted");
        return result;
    }
    // Set before the item is checked, so a failed result can still carry a pack; callers have to
    // test ok, not the pointer.
    result.pack = pack;
    // operator[] would insert a missing key, but FindPack has just proved that this one exists.
    // The index is used only in log messages.
    const int index = IAPInfoKey2Gift[key];
    // Checks only the counts; both callers below keep i within item_id.
    auto grant = [&](size_t i) {
        if (i >= pack->item_counts.size()) {
            VxDebug::Error(engine::Format("## IAP Gift {0}: item {1} has no count; skipped", index, i));
            return;
        }
        ApplyItem(pack->item_id[i], pack->item_counts[i]);
        if (PlayerSetting) PlayerSetting->Save();
    };
    // A pack with one key grants all its items. With several keys, the key's position selects one
    // item: keys a, b, c with items 5, 6, 7 and key b grant item 6 and return r_id 1.
    if (pack->iap_product.size() == 1) {
        result.r_id = -1;
        VxDebug::Info("## IAP Gift One");
        for (size_t i = 0; i < pack->item_id.size(); ++i) grant(i);
        result.ok = true;
    } else {
        const auto& keys = pack->iap_product;
        const auto at = std::find(keys.begin(), keys.end(), key);
        const auto i = static_cast<size_t>(at - keys.begin());
        if (at == keys.end() || i >= pack->item_id.size()) {
            VxDebug::Error(engine::Format("## IAP Invalid Item {0} {1}", key, index));
            return result;
        }
        grant(i);
        result.r_id = static_cast<int>(i);
        result.ok = true;
    }
    // A caller that passes false must flush by itself, as the list form of OnRestore does.
    if (dump) {
        StoreTools::Save();
        if (GlobalSetting::I) GlobalSetting::I->Dump();
    }
    return result;
}

// --- Purchase results ---

void SettingNode_Shop::OnInit(bool, const IAPProductInfoData*) {}

void SettingNode_Shop::OnSuccess(const std::string& key) {
    // The grant is made and flushed before any window hears of it, so the success screen never
    // precedes the saved state.
    const BuyResult result = OnBuySuccess(key, true);
    if (!result.ok) {
        SendWindowCmd(kLoadingWindow, "UICmd_IAP_Fail", 0, nullptr, kUndeliverable);
        return;
    }
    SendWindowCmd(kLoadingWindow, "UICmd_IAP_Success", result.r_id, result.pack);
    MoneyBarSender::Refresh(true);
    SendWindowCmd(kRemoveAdsWindow, "UICmd_Close");
}

void SettingNode_Shop::OnFail(const std::string&, const std::string& error) {
    SendWindowCmd(kLoadingWindow, "UICmd_IAP_Fail", 0, nullptr, error);
}

void SettingNode_Shop::OnCancel(const std::string&) { SendWindowCmd(kLoadingWindow, "UICmd_IAP_Cancel", 0); }

// Every key is granted without a flush, then both stores are written once. A key without a pack is
// logged and does not stop the others, and no window command is sent.
void SettingNode_Shop::OnRestore(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        VxDebug::Info("OnRestore = " + key);
        OnBuySuccess(key, false);
    }
    if (GlobalSetting::I) GlobalSetting::I->Dump();
    StoreTools::Save();
}

void SettingNode_Shop::OnRestore(const std::string& key, bool isSendTip) {
    VxDebug::Info("## OnRestore Single = " + key);
    const BuyResult result = OnBuySuccess(key, true);
    // The flag silences only the window; the grant and the flush have already happened.
    if (!isSendTip) return;
    if (result.ok)
        SendWindowCmd(kLoadingWindow, "UICmd_IAP_Success", result.r_id, result.pack);
    else
        SendWindowCmd(kLoadingWindow, "UICmd_IAP_Fail", 0, nullptr, kUndeliverable);
}

// Grants nothing and only shows the pack for the key.
void SettingNode_Shop::OnRestoredTip(const std::string& key) {
    VxDebug::Info("### OnRestoredTipDo " + key);
    const data::Shop_ShopGift* pack = FindPack(key);
    if (!pack) {
        VxDebug::Error("## IAP No Gift Pack For " + key);
        SendWindowCmd(kLoadingWindow, "UICmd_IAP_Fail", 0, nullptr, kUndeliverable);
        return;
    }
    const auto& keys = pack->iap_product;
    int r = -1;
    // Same convention as BuyResult::r_id: -1 for a pack of one key, otherwise the key's position.
    // The search finds the key because the index was built from these lists.
    if (keys.size() != 1) r = static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    SendWindowCmd(kLoadingWindow, "UICmd_IAP_Resetore", r, pack);
}

}  // namespace game
