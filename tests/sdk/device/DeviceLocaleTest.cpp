/*
 * Checks how language, country and app version are derived from process-wide state. The locale
 * cases set environment variables through a scoped helper and then ask DeviceLocale, so each query
 * has to read the environment afresh. The version case does the same with a global string that it
 * saves and puts back by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "sdk/device/DeviceLocale.h"

namespace sdk {
namespace {

/// Sets the three locale variables for one case and puts them back afterwards.
class ScopedLocale {
public:
    ScopedLocale(const char* all, const char* messages, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    // An unset variable was saved as an empty string, so an empty saved value means removing the
    // variable again.
    ~ScopedLocale() {
        for (auto& [name, value] : saved_) value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
    }

private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv runs, since changing the environment may
        // invalidate the pointer from getenv. The name is kept as a bare pointer, which works
        // because the callers pass string literals.
        saved_.emplace_back(name, old ? old : "");
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::string>> saved_;
};

// LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as unset: with
// "pt_BR", "zh_TW" and "en_US" the answer is pt and BR. "C", "POSIX" or nothing at all falls back
// to "en" without a country.
TEST(DeviceLocale, LanguageAndCountryFromTheFirstSetVariable) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
        const char* country;
    };
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh", "CN"},
        {nullptr, "zh_TW.UTF-8", "en_US.UTF-8", "zh", "TW"},
        {"pt_BR", "zh_TW", "en_US", "pt", "BR"},
        {"", "", "de_DE@euro", "de", "DE"},
        {nullptr, nullptr, "ko", "ko", ""},
        {nullptr, nullptr, "C.UTF-8", "en", ""},
        {nullptr, nullptr, "POSIX", "en", ""},
        {nullptr, nullptr, nullptr, "en", ""},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so one case's variables are undone before the next case sets
        // its own.
        ScopedLocale scoped(c.all, c.messages, c.lang);
        EXPECT_EQ(DeviceLocale::GetDeviceLanguage(), c.language) << (c.lang ? c.lang : "(none)");
        EXPECT_EQ(DeviceLocale::GetDeviceCountry(), c.country) << (c.lang ? c.lang : "(none)");
    }
}

TEST(DeviceLocale, VersionIsTheBuildsVersion) {
    std::string saved = engine::Application::version;
    engine::Application::version = "1.2.3";
    EXPECT_EQ(DeviceLocale::GetAppVersion(), "1.2.3");
    engine::Application::version = saved;
}

}  // namespace
}  // namespace sdk
