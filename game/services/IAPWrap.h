// game/services/IAPWrap.h
#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct IAPSetting;

/// A store as the purchase manager drives it. Its answers go to the purchase manager
/// (IAPTools) on the main thread, by the wrapper's own route.
class IAPWrap {
public:
    virtual ~IAPWrap() = default;
    /// Starts the store with the products of the asset; `iapObj` is the purchase manager's object.
    virtual void InitItem(const IAPSetting& setting, engine::GameObject* iapObj) = 0;
    virtual void BuyItem(const std::string& item, bool isConsumable) = 0;
    virtual void RestoreItem(const std::string& item) = 0;
    virtual void RestoreAll() = 0;
};

}  // namespace game
