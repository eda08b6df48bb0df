// sdk/device/DeviceLocale.h
#pragma once
#include <string>

namespace sdk {

/// The phone's language and country, as the app's own Android bridge reports them: a
/// two-letter lower-case language code ("zh") and an upper-case country code ("CN").
/// On a desktop both come from the locale of the environment, read at every call: the
/// first set of LC_ALL, LC_MESSAGES and LANG ("zh_CN.UTF-8"). The "C" and "POSIX" locales
/// read as English with no country.
class DeviceLocale {
public:
    static std::string GetDeviceLanguage();
    static std::string GetDeviceCountry();
    /// The application's version, from the build.
    static std::string GetAppVersion();

    /// The environment's locale name ("" when none is set).
    static std::string LocaleName();
};

}  // namespace sdk
