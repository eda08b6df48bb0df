// engine/ui/ToggleGroup.cpp
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Holds raw pointers to the toggles that registered and changes their state directly when one
// turns on or all are switched off. Toggle::Set calls NotifyToggleOn after storing its own state,
// and Start uses EnsureValidState to turn one on. Destroying the group unlinks its toggles.
GP_REGISTER(ToggleGroup, "ToggleGroup", "Engine.UI.ToggleGroup") {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(toggles_, t);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Copy: a listener may move toggles between groups.
    std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others) {
        // The state is read on each visit, so a toggle that an earlier listener already turned off
        // is not told twice.
        if (t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic(false);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!allowSwitchOff) return;
    std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) {
        if (!t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic(false);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
    // This goes through Toggle::Set, so the listeners hear the change.
    toggles_.front()->set_isOn(true);
}

void ToggleGroup::OnDestroy() {
    std::vector<Toggle*> all = toggles_;
    // The links are cleared by hand, not through set_group, so no toggle calls back into the list.
    toggles_.clear();
    for (Toggle* t : all) t->group_ = nullptr;
}

}  // namespace engine
