// game/meta/SettingSwitches.h
#pragma once
#include <functional>

namespace game {

class VxSwitchButton;

/// The sound, music and vibration switches that the profile and the settings both show:
/// each shows the player's setting and, switched, applies it and saves the settings.
struct SettingSwitches {
    /// Shows the current settings on the switches (any may be null) and sets their callbacks.
    static void Init(VxSwitchButton* sound, VxSwitchButton* music, VxSwitchButton* shake,
                     std::function<void(bool)> onSound, std::function<void(bool)> onMusic,
                     std::function<void(bool)> onShake);
    /// The "Music" mixer level on or off, saved.
    static void OnMusic(bool on);
    /// The "Sound" mixer level on or off, saved.
    static void OnSound(bool on);
    /// The vibration switch, saved.
    static void OnShake(bool on);
    /// Whether the vibration switch is on.
    static bool ShakeOn();
};

}  // namespace game
