/*
 * Puts the player's sound, music and vibration settings on three switches and applies a change
 * made there. Init fills in the shown states and hands the caller's callbacks to the switches. The
 * handlers write the setting, pass it to the running sound or vibration object if one exists, then
 * save.
 */
#include "game/meta/SettingSwitches.h"

#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VibrationController.h"
#include "game/ui/VxSwitchButton.h"

namespace game {

void SettingSwitches::Init(VxSwitchButton* sound, VxSwitchButton* music, VxSwitchButton* shake,
                           std::function<void(bool)> onSound, std::function<void(bool)> onMusic,
                           std::function<void(bool)> onShake) {
    // Setting the state before assigning the callback keeps this first set from reaching the new
    // callback.
    if (sound) {
        sound->set_isOn(GameDefine::isSoundOn);
        sound->callback = std::move(onSound);
    }
    if (music) {
        music->set_isOn(GameDefine::isMusicOn);
        music->callback = std::move(onMusic);
    }
    if (shake) {
        shake->set_isOn(ShakeOn());
        shake->callback = std::move(onShake);
    }
}

void SettingSwitches::OnMusic(bool on) {
    GameDefine::isMusicOn = on;
    // Without a SoundHelper the setting is still stored and saved.
    if (auto* sound = SoundHelper::I.get()) sound->MusicChange(on);
    GameHelper::SaveGameSetting();
}

void SettingSwitches::OnSound(bool on) {
    GameDefine::isSoundOn = on;
    if (auto* sound = SoundHelper::I.get()) sound->SoundChange(on);
    GameHelper::SaveGameSetting();
}

bool SettingSwitches::ShakeOn() {
    // The controller's value wins while one exists; the saved one answers otherwise.
    if (auto* haptics = VibrationController::instance.get()) return haptics->vibrate;
    return GameHelper::vibrate;
}

void SettingSwitches::OnShake(bool on) {
    // The saved switch and the controller's are one setting: both change together.
    GameHelper::vibrate = on;
    if (auto* haptics = VibrationController::instance.get()) haptics->vibrate = on;
    GameHelper::SaveGameSetting();
}

}  // namespace game
