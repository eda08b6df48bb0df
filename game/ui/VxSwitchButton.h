// game/ui/VxSwitchButton.h
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

/// An on/off switch made of two buttons: `buttonOn` shows while on, `buttonOff` while off.
/// A click on the shown button flips the switch and calls back with the new state; setting
/// `isOn` in code only stores and shows it.
class VxSwitchButton : public engine::Component {
    GP_OBJECT(VxSwitchButton, engine::Component)

public:
    engine::Ref<engine::Button> buttonOn;
    engine::Ref<engine::Button> buttonOff;
    std::function<void(bool)> callback;

    bool isOn() const { return _isOn; }
    void set_isOn(bool value);

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    void SwitchByClick(bool on);
    void Show();
    bool _isOn = false;
};

}  // namespace game
