// game/meta/UIRetryTip.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRoot.h"

namespace engine {
class Text;
}

namespace game {

/// The retry prompt after a declined keep-playing offer: it names the level and ends the
/// win streak as it opens; confirming plays the level again, any other close ends it.
class UIRetryTip : public UIAnimationRoot {
    GP_OBJECT(UIRetryTip, UIAnimationRoot)

public:
    static constexpr const char* kTitle = "Level {0}";

    engine::Ref<engine::Text> title;
    bool isDo = false;  ///< The player confirmed.

    /// The title; posts "WinStreak_Over".
    void OnOpen(const std::any& _data = {}) override;
    /// The replay button: confirms and closes.
    void OnSure();
    /// "Fail_GiveUp" when confirmed, else "GameReset".
    void OnCloseAnimationEnd() override;
};

}  // namespace game
