// game/services/IAPSetting.h
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/IAPInfo.h"

namespace game {

/// The settings asset "Settings/IAPSetting": every product the game sells, in the asset's
/// order, with lookups by key and by store id once InitIAPProduct has built them.
struct IAPSetting {
    GP_RECORD(IAPSetting)

public:
    static constexpr const char* kPath = "Settings/IAPSetting";

    std::vector<IAPInfo> infos;
    std::map<std::string, int> Map2SettingId;       ///< key → index in infos
    std::map<std::string, int> IAPPoint2SettingId;  ///< store id → index in infos

    /// Builds both maps. A key or store id listed twice keeps its first product (logged).
    void InitIAPProduct();
    /// The store id of the key; empty for an unknown key.
    std::string GetProduct(const std::string& key) const;
    /// The product of the key; null for an unknown key.
    const IAPInfo* GetInfo(const std::string& key) const;
    /// The key of the store id; empty for an unknown id.
    std::string GetInfoKey(const std::string& productId) const;
    const IAPInfo* GetInfoByProduct(const std::string& productId) const;
    /// Every product's store id, in the asset's order.
    std::vector<std::string> GetIAPProduct() const;
    /// The product's place in the asset; -1 for an unknown store id.
    int IndexOfProduct(const std::string& productId) const;
};

}  // namespace game
