// game/data/SettingNode_Shop.h
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/data/GlobalSettingNode.h"
#include "game/data/IIAPResult.h"
#include "game/data/Shop.h"

namespace game {

class SettingNode_PlayerSetting;

/// The one routine that turns an item type and a count into a change of the player's state,
/// and the listener that turns a purchased product into its gift pack's items. It owns the
/// file "SettingNode_Shop.es" and stores nothing in it.
///
/// A grant only changes memory (the in-memory save file, the key-value store); whoever
/// grants flushes: a purchase or restore here, a reward screen with DumpAll.
class SettingNode_Shop : public GlobalSettingNode, public IIAPResult {
    GP_RECORD(SettingNode_Shop)

public:
    /// What a purchase granted: the pack and which of its keys (-1: a pack of one key).
    struct BuyResult {
        bool ok = false;
        int r_id = 0;
        const data::Shop_ShopGift* pack = nullptr;
    };

    /// The window commands go to these windows (their registered full names).
    static constexpr const char* kLoadingWindow = "UIIAPLoading";
    static constexpr const char* kRemoveAdsWindow = "UIRemoveAds";

    ~SettingNode_Shop() override;

    /// Grants `count` of the item type (PropItemID); an unknown type only logs.
    void ApplyItemFromType(int type, int count);
    /// Grants the shop item row's type with the count; rows of types 2, 3 and 4 are skipped.
    void ApplyItem(int id, int count);
    /// The player node's file and the key-value store to disk.
    void DumpAll();

    /// Grants the key's pack (or the key's item of a pack of several keys) and, with
    /// `dump`, writes both stores to disk. Not ok, with nothing granted, for a key no pack
    /// lists and for a key missing from its pack's items.
    BuyResult OnBuySuccess(const std::string& key, bool dump);

    void OnInit(bool isSuccess, const IAPProductInfoData* info) override;
    void OnSuccess(const std::string& key) override;
    void OnFail(const std::string& key, const std::string& error) override;
    void OnCancel(const std::string& key) override;
    void OnRestore(const std::vector<std::string>& keys) override;
    void OnRestore(const std::string& key, bool isSendTip) override;
    void OnRestoredTip(const std::string& key) override;

    /// The pack that lists the key; null when none does.
    const data::Shop_ShopGift* FindPack(const std::string& key) const;

    std::map<std::string, int> IAPInfoKey2Gift;
    std::vector<data::Shop_ShopGift> GiftList;
    std::vector<data::Shop_ShopItem> ItemList;
    SettingNode_PlayerSetting* PlayerSetting = nullptr;

protected:
    void Read() override;

private:
    bool registered_ = false;
};

}  // namespace game
