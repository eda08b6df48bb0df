/*
 * Turns the environment's locale name into a lower-case language and an upper-case country. Both
 * getters fetch the name afresh through LocaleName and cut it with the shared helpers, so nothing
 * is remembered between calls.
 */
#include "sdk/device/DeviceLocale.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/core/Application.h"

namespace sdk {
namespace {

// "ll_CC.encoding@modifier": the language is up to '_', '.', '@' or '-'; the country follows '_' or '-'.
std::string_view Language(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@-"));
}

std::string_view Country(std::string_view locale) {
    size_t sep = locale.find_first_of("_-");
    if (sep == std::string_view::npos) return {};
    std::string_view rest = locale.substr(sep + 1);
    // For "zh_CN.UTF-8" the separator is at 2, the rest is "CN.UTF-8" and the cut at '.' leaves
    // "CN".
    return rest.substr(0, rest.find_first_of(".@"));
}

bool IsPlain(std::string_view language) { return language.empty() || language == "C" || language == "POSIX"; }

}  // namespace

std::string DeviceLocale::LocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, so the next name is tried.
        if (value && *value) return value;
    }
    return {};
}

std::string DeviceLocale::GetDeviceLanguage() {
    std::string locale = LocaleName();
    // The view points into `locale`, which must therefore stay a named local.
    std::string_view language = Language(locale);
    if (IsPlain(language)) return "en";
    std::string out(language);
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string DeviceLocale::GetDeviceCountry() {
    std::string locale = LocaleName();
    if (IsPlain(Language(locale))) return {};
    std::string out(Country(locale));
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string DeviceLocale::GetAppVersion() { return engine::Application::version; }

}  // namespace sdk
