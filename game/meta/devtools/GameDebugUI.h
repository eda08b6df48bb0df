// game/meta/devtools/GameDebugUI.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
}

namespace game {

class GameDebugUI_LevelChoose;
class GameLogViewer;
struct NotifyEvent;

/// The cheat panel of the developer overlay: live changes to the player's state and the
/// board, unsaved unless a button says otherwise.
class GameDebugUI : public engine::Component {
    GP_OBJECT(GameDebugUI, engine::Component)

public:
    static constexpr int kAddPower = 999;
    static constexpr int kAddMoney = 9999;
    static constexpr int kAddVideoTicket = 999;
    static constexpr const char* kTestScene = "Test";

    engine::Ref<engine::Dropdown> levelDropDown;
    engine::Ref<engine::Dropdown> uiDropDown;
    engine::Ref<engine::Dropdown> skinDropDown;
    engine::Ref<engine::Dropdown> gameModeDropDown;
    engine::Ref<engine::Dropdown> GroundMatDropDown;
    engine::Ref<GameLogViewer> logViewer;
    engine::Ref<GameDebugUI_LevelChoose> LevelChoose;

    /// Hides the keypad; fills the drop-downs when the boot is already over (the overlay
    /// comes with a scene loaded after it).
    void Awake() override;
    bool WantsUpdate() const override { return false; }

    /// Routes a click by the button's object name.
    void OnClick(const std::string& buttonName);
    /// "InitLoadOver": fills the skin, game-mode and ground drop-downs.
    void OnSysEvent(const NotifyEvent& e);

    /// Game mode 0 counts moves, any other runs the countdown.
    static void ChangeGameMode(int mode);

private:
    void FillDropDowns();
};

}  // namespace game
