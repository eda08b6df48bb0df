// game/services/IAPSetting.cpp
#include "game/services/IAPSetting.h"

#include "engine/core/Log.h"

namespace game {

// Answers lookups over the product list in both directions, from key to store id and back.
// InitIAPProduct must run once infos is filled and again after each change to it, because both
// maps hold positions in that vector. The lookups that return a product hand out pointers into
// infos, so these are valid only as long as the vector is left alone.
GP_REGISTER(IAPSetting, "IAPSetting", "Vx.IAP.IAPSetting") { t.Field("infos", &IAPSetting::infos); }

void IAPSetting::InitIAPProduct() {
    Map2SettingId.clear();
    IAPPoint2SettingId.clear();
    for (size_t i = 0; i < infos.size(); ++i) {
        const int index = static_cast<int>(i);
        // emplace keeps an existing entry: with the keys a, b, a, the key a stays at index 0. The
        // third product's store id still gets its own entry, index 2.
        if (!Map2SettingId.emplace(infos[i].key, index).second)
            engine::Log::Error("IAPSetting: the key " + infos[i].key + " is listed twice; the first is sold");
        if (!IAPPoint2SettingId.emplace(infos[i].product(), index).second)
            engine::Log::Error("IAPSetting: the store id " + infos[i].product() + " is listed twice");
    }
}

std::string IAPSetting::GetProduct(const std::string& key) const {
    const IAPInfo* info = GetInfo(key);
    return info ? info->product() : std::string();
}

const IAPInfo* IAPSetting::GetInfo(const std::string& key) const {
    auto it = Map2SettingId.find(key);
    return it == Map2SettingId.end() ? nullptr : &infos[static_cast<size_t>(it->second)];
}

std::string IAPSetting::GetInfoKey(const std::string& productId) const {
    const IAPInfo* info = GetInfoByProduct(productId);
    return info ? info->key : std::string();
}

const IAPInfo* IAPSetting::GetInfoByProduct(const std::string& productId) const {
    // The -1 must be caught before the cast, which would turn it into a huge index.
    const int index = IndexOfProduct(productId);
    return index < 0 ? nullptr : &infos[static_cast<size_t>(index)];
}

std::vector<std::string> IAPSetting::GetIAPProduct() const {
    std::vector<std::string> ids;
    for (const IAPInfo& info : infos) ids.push_back(info.product());
    return ids;
}

int IAPSetting::IndexOfProduct(const std::string& productId) const {
    auto it = IAPPoint2SettingId.find(productId);
    return it == IAPPoint2SettingId.end() ? -1 : it->second;
}

}  // namespace game
