// game/ui/UITabButtonSelects.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

/// A radio group of buttons: the chosen one is not interactable, the others are; a click
/// chooses its button and reports its index through OnButtonSwitch.
class UITabButtonSelects : public engine::Component {
    GP_OBJECT(UITabButtonSelects, engine::Component)

public:
    bool autoInit = true;  ///< "auto": Init when created.
    std::vector<engine::Ref<engine::Button>> btnArr;
    std::function<void(int)> OnButtonSwitch;

    /// With an empty btnArr, takes every button on the object and below it; makes each
    /// interactable unless it is the chosen one and lets its click choose it.
    void Init();

    int Id() const { return _id; }
    /// Chooses a button: the previous one becomes interactable again, the new one not, and
    /// OnButtonSwitch reports it. The current id does nothing; an id that is no button's
    /// index is ignored with a warning.
    void set_Id(int value);

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    int _id = -1;
    std::vector<engine::Ref<engine::Button>> wired_;  ///< Buttons whose click is listened to.
};

}  // namespace game
