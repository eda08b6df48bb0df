// game/ui/VxBaseButton.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/SoundPack.h"

namespace game {

class VxLerpBase;

/// A button that tints extra graphics with its state: in colour-tint mode every graphic of
/// `graphics` shows the state's colour of the colour block times the colour it had when the
/// button was made, set at once (no fade, no colour multiplier). Entering the pressed state
/// calls OnPressed, entering the disabled state OnDisabled.
class VxBaseButton : public engine::Button {
    GP_OBJECT(VxBaseButton, engine::Button)

public:
    std::vector<engine::Ref<engine::Graphic>> graphics;
    /// Each graphic's colour when the button was made, index for index.
    std::vector<engine::Color> srcColor;
    bool IsMutiple = true;

    void Awake() override;

protected:
    /// The button's own transition, then (with IsMutiple) UpdateTransitionStatus.
    void DoStateTransition(SelectionState state, bool instant) override;
    virtual void UpdateTransitionStatus(bool instant);
    virtual void OnPressed() {}
    virtual void OnDisabled() {}
};

/// A button that clicks and pulses when pressed: PressSound once and, with isVibrate, a light
/// haptic pulse.
class VxGameButton : public VxBaseButton {
    GP_OBJECT(VxGameButton, VxBaseButton)

public:
    bool isVibrate = true;
    SoundPack PressSound = SoundPack::Click;

protected:
    void OnPressed() override;
};

/// A button that shows being disabled through a percent animator: `tween` goes to 1 while
/// the button is disabled and to 0 in every other state (its events fire). It tints nothing.
class VxTweenButton : public VxBaseButton {
    GP_OBJECT(VxTweenButton, VxBaseButton)

public:
    engine::Ref<VxLerpBase> tween;

protected:
    void UpdateTransitionStatus(bool instant) override;
};

}  // namespace game
