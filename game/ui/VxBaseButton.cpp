// game/ui/VxBaseButton.cpp
#include "game/ui/VxBaseButton.h"

#include "game/foundation/VxLerpBase.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VibrationController.h"

namespace game {

// Runs extra work on top of a button's own state changes. DoStateTransition lets the engine act
// first, then calls the virtual UpdateTransitionStatus, which tints the graphics and ends in the
// OnPressed and OnDisabled hooks. VxGameButton fills in a hook, while VxTweenButton replaces the
// whole step.
GP_REGISTER(VxBaseButton, "VxBaseButton", "Game.UI.VxBaseButton") {
    t.Field("graphics", &VxBaseButton::graphics).Field("IsMutiple", &VxBaseButton::IsMutiple);
}

GP_REGISTER(VxGameButton, "VxGameButton", "Game.UI.VxGameButton") {
    t.Field("isVibrate", &VxGameButton::isVibrate).Field("PressSound", &VxGameButton::PressSound);
}

GP_REGISTER(VxTweenButton, "VxTweenButton", "Game.UI.VxTweenButton") {
    t.Field("tween", &VxTweenButton::tween);
}

void VxBaseButton::Awake() {
    engine::Button::Awake();
    srcColor.clear();
    // An empty slot still gets an entry, so that srcColor and `graphics` keep matching indices.
    for (const auto& g : graphics) srcColor.push_back(g ? g->color() : engine::Color::White());
}

void VxBaseButton::DoStateTransition(SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    // The flag gates the overrides as well: without it VxGameButton gives no press feedback and
    // VxTweenButton does not move its tween.
    if (IsMutiple) UpdateTransitionStatus(instant);
}

void VxBaseButton::UpdateTransitionStatus(bool /*instant*/) {
    // Returning here skips the hooks too, so a VxGameButton in another transition mode neither
    // sounds nor vibrates.
    if (transition != Transition::ColorTint) return;
    const SelectionState state = currentSelectionState();
    engine::Color tint;
    switch (state) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    for (size_t i = 0; i < graphics.size(); ++i) {
        engine::Graphic* g = graphics[i].get();
        if (!g) continue;
        // A graphic added after the button woke keeps the colour it had when first tinted.
        if (i >= srcColor.size()) srcColor.resize(i + 1, g->color());
        // Multiplies the stored colour, not the current one, or tints would pile up: a channel of
        // 0.8 under a 0.5 tint gives 0.4 each time, not 0.2 on the second pass.
        g->set_color(tint * srcColor[i]);
    }
    // The hooks come after the loop, so an override finds the graphics already tinted.
    if (state == SelectionState::Pressed) OnPressed();
    if (state == SelectionState::Disabled) OnDisabled();
}

void VxGameButton::OnPressed() {
    // Sound and haptics are checked separately, so a missing sound helper does not stop the pulse.
    if (SoundHelper* sound = SoundHelper::I.get()) sound->PlaySound(PressSound);
    if (isVibrate)
        if (VibrationController* haptics = VibrationController::instance.get()) haptics->Impact(HapticTypes::LightImpact);
}

// Does not call the base version, so the tween follows the state in every transition mode and
// neither OnPressed nor OnDisabled is called.
void VxTweenButton::UpdateTransitionStatus(bool /*instant*/) {
    if (VxLerpBase* lerp = tween.get())
        lerp->Lerp(currentSelectionState() == SelectionState::Disabled ? 1.0f : 0.0f, false, true);
}

}  // namespace game
