// game/foundation/NativeHelper.h
#pragma once
#include <string>

namespace game {

/// The bridge to the app's device class (language and country) and to the app's version.
/// On this platform the device class is the sdk's DeviceLocale.
class NativeHelper {
public:
    /// Opens the bridge; called once by the boot entry.
    static void Init();
    static bool initialized() { return initialized_; }
    static std::string GetAppVersion();
    /// The device's country code ("CN").
    static std::string GetCountry();
    /// The device's language code ("zh"); writes its progress to the debug log.
    static std::string GetLanguage();

private:
    static inline bool initialized_ = false;
};

}  // namespace game
