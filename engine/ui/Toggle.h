// engine/ui/Toggle.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIValueEvent.h"

namespace engine {

class ToggleGroup;

/// An on/off switch: a click flips it while interactable. The `graphic` (a checkmark) is
/// shown while on and faded out while off. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
    GP_OBJECT(Toggle, Selectable)

public:
    Ref<Graphic> graphic;
    UIValueEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state and, when it changed, tells the group and the listeners.
    void set_isOn(bool on) { Set(on, true); }
    /// Sets the state without telling the listeners (the group still keeps one on).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    /// Moves the toggle into another group (or none).
    void set_group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;

    friend class ToggleGroup;
};

}  // namespace engine
