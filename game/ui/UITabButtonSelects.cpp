// game/ui/UITabButtonSelects.cpp
#include "game/ui/UITabButtonSelects.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

GP_REGISTER(UITabButtonSelects, "UITabButtonSelects", "Game.UI.UITabButtonSelects") {
    // `auto` is a C++ keyword, so the member cannot share the registered name.
    t.Field("auto", &UITabButtonSelects::autoInit)
        .Field("btnArr", &UITabButtonSelects::btnArr)
        .Field("_id", &UITabButtonSelects::_id);
}

void UITabButtonSelects::Awake() {
    if (autoInit) Init();
}

void UITabButtonSelects::Init() {
    // A list that was filled beforehand keeps its order, and that order decides the ids.
    if (btnArr.empty())
        for (engine::Button* b : gameObject()->GetComponentsInChildren<engine::Button>(true)) btnArr.emplace_back(b);
    engine::Ref<UITabButtonSelects> self(this);
    for (size_t i = 0; i < btnArr.size(); ++i) {
        engine::Button* b = btnArr[i].get();
        if (!b) continue;
        // With _id -1 every button starts interactable; with _id 2 only the third does not.
        // OnButtonSwitch is not called for this initial state.
        b->set_interactable(static_cast<int>(i) != _id);
        // Init may run again (a screen re-initialising): each button is listened to once.
        if (std::any_of(wired_.begin(), wired_.end(), [b](const auto& w) { return w.get() == b; })) continue;
        wired_.emplace_back(b);
        // The click keeps the index the button had when it was wired, even if btnArr is reordered
        // later.
        b->onClick.AddListener([self, i] {
            if (self) self->set_Id(static_cast<int>(i));
        });
    }
}

void UITabButtonSelects::set_Id(int value) {
    if (value == _id) return;
    const int count = static_cast<int>(btnArr.size());
    if (value < 0 || value >= count) {
        engine::Log::Warning("UITabButtonSelects on '" + gameObject()->name() + "': no button " +
                             std::to_string(value) + " among " + std::to_string(count) + "; ignored");
        return;
    }
    // _id may be -1 before the first choice, or lie past the end of a shorter list.
    if (_id >= 0 && _id < count)
        if (engine::Button* previous = btnArr[static_cast<size_t>(_id)].get()) previous->set_interactable(true);
    // Set before the callback, so Id() already gives the new value there and choosing the same
    // button again returns at once.
    _id = value;
    if (engine::Button* chosen = btnArr[static_cast<size_t>(value)].get()) chosen->set_interactable(false);
    if (OnButtonSwitch) OnButtonSwitch(value);
}

}  // namespace game
