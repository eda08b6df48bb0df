// game/gameplay/UIBootError.h
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// The screen the boot shows when a step fails: a title and what failed (a table's error
/// names its file and field). Built in code, not from a template, because the content itself
/// may be what is broken. It sits on a canvas of its own above every window and stays.
class UIBootError : public engine::Component {
    GP_OBJECT(UIBootError, engine::Component)

public:
    static constexpr const char* kTitle = "The game could not start";
    static constexpr const char* kLevelTitle = "The level could not be loaded";
    static constexpr int kSortingOrder = 20000;

    static inline engine::Ref<UIBootError> instance;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;

    /// Shows the screen with the message, or replaces the message of the one shown.
    static UIBootError* Show(const std::string& text, const char* titleText = kTitle);
    /// Called with the title and the message each time the screen is shown: a run that
    /// cannot wait for a player (headless, a frame count, the bot) ends on it.
    static inline std::function<void(const std::string& title, const std::string& message)> onShown;
    /// The message shown; empty when the screen is not up.
    static std::string ShownMessage();

    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
