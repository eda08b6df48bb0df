/*
 * Answers load requests at once while localization is off, and turns the device's language code,
 * with the country for Chinese, into a language name.
 */
#include "game/foundation/LocalizationManager.h"

#include "game/foundation/NativeHelper.h"

namespace game {

void LocalizationManager::Load(std::function<void()> _callback) {
    callback = std::move(_callback);
    if (isUsing) return;
    // The member is emptied before the call, so a callback that calls Load again finds a clean
    // slot and its own function is not wiped afterwards.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

std::string LocalizationManager::LanguageName(std::string_view language, std::string_view country) {
    if (language == "ko") return "Korean";
    // Any country but "CN", an empty one included, gives the traditional name.
    if (language == "zh") return country == "CN" ? "Chinese" : "ChineseTraditional";
    if (language == "es") return "Spanish";
    if (language == "fr") return "French";
    if (language == "de") return "German";
    if (language == "ar") return "Arabic";
    if (language == "pt") return "SerboCroatian";
    if (language == "ja") return "Japanese";
    return "English";
}

std::string LocalizationManager::GetLanagues() const {
    std::string language = NativeHelper::GetLanguage();
    // The country is asked only when it decides the answer.
    return LanguageName(language, language == "zh" ? NativeHelper::GetCountry() : std::string());
}

}  // namespace game
