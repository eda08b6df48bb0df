// engine/ui/ToggleGroup.h
#pragma once
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one
/// (the on toggle cannot be clicked off, and a group left with none on turns its first on).
class ToggleGroup : public UIBehaviour {
    GP_OBJECT(ToggleGroup, UIBehaviour)

public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The toggles that are on (at most one, unless states were forced), in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every toggle off (the listeners hear it) when switching off is allowed.
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    /// Called by the toggles.
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    /// `t` turned on: the others turn off.
    void NotifyToggleOn(Toggle* t, bool notify);
    /// With switching off disallowed and nothing on, turns the first enabled toggle on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
