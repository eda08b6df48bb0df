// game/services/IAPInfo.h
#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace game {

/// One purchasable product of the settings asset "Settings/IAPSetting": the game's key
/// and the store ids of the two phone platforms.
struct IAPInfo {
    GP_RECORD(IAPInfo)

public:
    std::string key;      ///< The game's name of the product ("Remove_Ads").
    std::string android;  ///< The store id on Android (and on every platform but iPhone).
    std::string ios;      ///< The store id on iPhone.
    bool isConsumable = true;

    /// The store id of the running platform.
    const std::string& product() const;
};

}  // namespace game
