// game/meta/devtools/GameDebug.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class GameDebugUI;
class GameLogViewer;
class VxLerpBase;
struct NotifyEvent;

/// The developer overlay: a menu that slides in from the screen's edge (Tab or its toggle
/// button) with the log viewer, the ad-mediation debugger and the cheat panel. It survives
/// scene loads and hands every system event to the cheat panel.
class GameDebug : public engine::Component {
    GP_OBJECT(GameDebug, engine::Component)

public:
    static constexpr float kSlideSeconds = 0.35f;

    engine::Ref<GameLogViewer> logViewer;
    engine::Ref<GameDebugUI> debugUI;
    engine::Ref<VxLerpBase> uiAnimation;  ///< The menu's slide: 0 hidden, 1 shown.
    engine::Ref<engine::GameObject> Active;  ///< The menu's toggle button.

    /// The overlay standing now; null when none.
    static inline engine::Ref<GameDebug> I;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Routes a click by the button's object name.
    void OnButtonClick(const std::string& buttonName);
    /// Slides the menu in when fully hidden, out when fully shown, and flips the button's
    /// arrow; a press while it slides is ignored. Null: the Active button.
    void ToggleMenu(engine::GameObject* button = nullptr);
    void ToggleMenuByButton() { ToggleMenu(); }

private:
    void OnSysEvent(NotifyEvent& e);
    engine::Tween slide_;
};

}  // namespace game
