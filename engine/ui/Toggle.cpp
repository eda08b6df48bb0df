// engine/ui/Toggle.cpp
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

// Flips a stored on/off state and keeps the group, the graphic's alpha and the listeners in step
// with it. Clicks and both public setters end in Set, which returns early when nothing changes or
// the group must keep its last toggle on. Enabling and disabling add and remove the toggle in the
// group's list, so the group only counts toggles that registered.
GP_REGISTER(Toggle, "Toggle", "Engine.UI.Toggle") {
    t.Field("isOn", &Toggle::isOn_);
    t.Field("graphic", &Toggle::graphic);
    t.Field("group", &Toggle::group_);
    t.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::set_group(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // A toggle that is not active and enabled changes without its group; OnEnable reports it later
    // if it is on.
    ToggleGroup* g = isActiveAndEnabled() ? group_.get() : nullptr;
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff && g->AnyTogglesOn() && g->ActiveToggles().size() == 1) return;
    // Stored before the group is told, so listeners of the others already read the new value here.
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic.get())
        g->CrossFadeColor(Color(1, 1, 1, isOn_ ? 1.0f : 0.0f), instant ? 0.0f : 0.1f);
}

}  // namespace engine
