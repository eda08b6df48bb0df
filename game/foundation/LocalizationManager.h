// game/foundation/LocalizationManager.h
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/Singleton.h"

namespace game {

/// The hooks of the localization layer. The game runs with it switched off (`isUsing`
/// false), so texts pass through as their keys and loading completes at once.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    bool isUsing = false;
    std::function<void()> callback;  ///< The pending completion of Load.
    float loadTime = 0;

    /// The text of a key: the key itself.
    std::string GetText(std::string_view key) const { return std::string(key); }
    /// Completes at once, inside the call, while localization is off; with it on the
    /// callback stays pending (nothing here loads localized texts).
    void Load(std::function<void()> _callback);
    /// The language name of the device ("English", "Chinese", ...).
    std::string GetLanagues() const;
    /// The language name for a device language and country code.
    static std::string LanguageName(std::string_view language, std::string_view country);
};

}  // namespace game
