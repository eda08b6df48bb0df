// game/meta/UIGameBackTip.h
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

class VxLerpBase;

/// The leave-level prompt of the HUD's back button. The level pauses while it is open.
/// While a win streak runs the first press slides in a warning that leaving ends it; the
/// press once the warning stands leaves, spending one energy.
class UIGameBackTip : public UIAnimationRoot {
    GP_OBJECT(UIGameBackTip, UIAnimationRoot)

public:
    static constexpr float kSlideTime = 0.25f;
    static constexpr float kSlideStartLimit = 0.1f;  ///< A press slides the warning in up to this percent.

    engine::Ref<VxLerpBase> Scroll;             ///< The warning's slide, 0 out of sight, 1 shown.
    engine::Ref<engine::GameObject> WinStreak;  ///< The streak warning.
    bool isLeave = false;

    /// The warning out of sight at once; posts "GamePause".
    void OnOpen(const std::any& _data = {}) override;
    /// The leave button: the streak warning first when a streak runs, else leave.
    void OnLeave();
    /// "GameCmd_GameBack" when leaving, else "GameResume".
    void OnCloseAnimationEnd() override;

private:
    engine::Tween slide_;  ///< The warning's slide while it runs.
};

}  // namespace game
