/*
 * Forwards version, country and language queries to the sdk's DeviceLocale on every call, keeping
 * no copy of the answers. Init only sets a flag, and none of the getters here checks it.
 */
#include "game/foundation/NativeHelper.h"

#include "engine/core/Log.h"
#include "sdk/device/DeviceLocale.h"

namespace game {

void NativeHelper::Init() { initialized_ = true; }

std::string NativeHelper::GetAppVersion() { return sdk::DeviceLocale::GetAppVersion(); }

std::string NativeHelper::GetCountry() { return sdk::DeviceLocale::GetDeviceCountry(); }

std::string NativeHelper::GetLanguage() {
    engine::Log::Info("GetLanguage Begin");
    std::string language = sdk::DeviceLocale::GetDeviceLanguage();
    engine::Log::Info("GetLanguage Out 1  " + language);
    return language;
}

}  // namespace game
