// game/meta/UISetting.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/meta/DebugEntryGesture.h"

namespace game {

class VxSwitchButton;

/// The settings window: the sound, music and vibration switches and the blur option, and
/// the hidden entry to the developer menu. Opened from the lobby or from the level's HUD;
/// opened while a level is played (the lobby away) it pauses the level until it closes.
/// Closing posts "GameResumeTimes" however it was opened.
class UISetting : public UIAnimationRoot {
    GP_OBJECT(UISetting, UIAnimationRoot)

public:
    static constexpr const char* kDebugWindow = "UIGameDebuger";

    engine::Ref<VxSwitchButton> Shake;
    engine::Ref<VxSwitchButton> Sound;
    engine::Ref<VxSwitchButton> Music;
    engine::Ref<VxSwitchButton> Blur;
    DebugEntryGesture entry;

    void OnOpen(const std::any& _data = {}) override;
    void OnClose() override;
    void OnLogic() override;

    /// Shows the switches' current settings and sets their callbacks.
    void InitChildCommpent();
    void OnMusic(bool on);
    void OnSound(bool on);
    void OnShake(bool on);
    void OnBlur(bool on);
    /// The hidden entry, every frame while open.
    void OperateLogic();
    /// Opens the developer menu and closes this window.
    void ShowInfo();

    /// The level is paused while this window is open.
    bool isLevelPaused() const { return pausedLevel_; }

private:
    bool pausedLevel_ = false;
};

}  // namespace game
