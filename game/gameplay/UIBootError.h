// game/gameplay/UIBootError.h
#pragma once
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
    static constexpr int kSortingOrder = 20000;

    static inline engine::Ref<UIBootError> instance;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;

    /// Shows the screen with the message, or replaces the message of the one shown.
    static UIBootError* Show(const std::string& text);
    /// The message shown; empty when the screen is not up.
    static std::string ShownMessage();

    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
