// game/ui/VxSwitchButton.cpp
#include "game/ui/VxSwitchButton.h"

#include "engine/core/GameObject.h"

namespace game {

// Keeps one of two buttons active according to `_isOn` and turns clicks on them into state
// changes. Clicks and code both go through set_isOn, but only SwitchByClick raises the callback.
GP_REGISTER(VxSwitchButton, "VxSwitchButton", "Game.UI.VxSwitchButton") {
    t.Field("buttonOn", &VxSwitchButton::buttonOn)
        .Field("buttonOff", &VxSwitchButton::buttonOff)
        .Field("_isOn", &VxSwitchButton::_isOn);
}

void VxSwitchButton::Awake() {
    // The buttons may outlive the switch: the listeners hold it weakly.
    engine::Ref<VxSwitchButton> self(this);
    if (engine::Button* on = buttonOn.get())
        on->onClick.AddListener([self] {
            // The on button shows while the switch is on, so a click on it asks for off.
            if (self) self->SwitchByClick(false);
        });
    if (engine::Button* off = buttonOff.get())
        off->onClick.AddListener([self] {
            if (self) self->SwitchByClick(true);
        });
}

void VxSwitchButton::set_isOn(bool value) {
    _isOn = value;
    Show();
}

void VxSwitchButton::SwitchByClick(bool on) {
    set_isOn(on);
    // Comes last, so a callback that reads isOn already gets the new state.
    if (callback) callback(on);
}

void VxSwitchButton::Show() {
    if (engine::Button* on = buttonOn.get()) on->gameObject()->SetActive(_isOn);
    if (engine::Button* off = buttonOff.get()) off->gameObject()->SetActive(!_isOn);
}

}  // namespace game
