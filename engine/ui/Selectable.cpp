// engine/ui/Selectable.cpp
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

// Turns pointer, selection and interactability changes into one visual state and fades the target
// graphic to that state's tint. The handlers record flags and call Evaluate, which weighs all the
// flags together and passes the result to DoStateTransition when it changed or was forced.
// OnEnable and OnDisable force an instant pass, so the graphic matches the flags without a fade.
GP_REGISTER(ColorBlock, "ColorBlock", "Engine.UI.ColorBlock") {
    t.Field("normalColor", &ColorBlock::normalColor);
    t.Field("highlightedColor", &ColorBlock::highlightedColor);
    t.Field("pressedColor", &ColorBlock::pressedColor);
    t.Field("selectedColor", &ColorBlock::selectedColor);
    t.Field("disabledColor", &ColorBlock::disabledColor);
    t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    t.Field("fadeDuration", &ColorBlock::fadeDuration);
}

GP_REGISTER(Selectable, "Selectable", "Engine.UI.Selectable") {
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("interactable", &Selectable::interactable_);
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept. If none is found either, the state is still tracked
    // but there is nothing to tint.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Evaluate(true, true);
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    Evaluate(true, true);
}

void Selectable::set_interactable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    // Dropping the press here keeps the control from showing Pressed if it is made interactable
    // again while the button is still held.
    if (!v) pointerDown_ = false;
    Evaluate(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::IsInteractable(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    pointerDown_ = true;
    Evaluate(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability is not checked, so a press begun before the control was disabled is still
    // released.
    if (e.button != 0) return;
    pointerDown_ = false;
    Evaluate(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Evaluate(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Evaluate(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    Evaluate(false);
}

void Selectable::OnDeselect() {
    selected_ = false;
    Evaluate(false);
}

void Selectable::Evaluate(bool instant, bool force) {
    SelectionState s;
    // The order is the priority. Pressed also needs the pointer inside: sliding off a selected
    // control while holding shows Selected, and sliding back shows Pressed again.
    if (!IsInteractable())
        s = SelectionState::Disabled;
    else if (pointerDown_ && pointerInside_)
        s = SelectionState::Pressed;
    else if (selected_)
        s = SelectionState::Selected;
    else if (pointerInside_)
        s = SelectionState::Highlighted;
    else
        s = SelectionState::Normal;
    if (s == state_ && !force) return;
    state_ = s;
    // The state is stored even when an inactive control shows nothing; the forced pass in OnEnable
    // displays it later.
    if (isActiveAndEnabled() || force) DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c;
    switch (state) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    targetGraphic->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration);
}

}  // namespace engine
