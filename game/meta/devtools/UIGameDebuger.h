// game/meta/devtools/UIGameDebuger.h
#pragma once
#include <string>

#include "game/framework/UIRoot.h"

namespace game {

/// The hidden developer menu of the profile and settings windows: the ad-mediation
/// debugger and the test panel.
class UIGameDebuger : public UIRoot {
    GP_OBJECT(UIGameDebuger, UIRoot)

public:
    /// Routes a click by the button's object name.
    void OnClick(const std::string& buttonName);
};

}  // namespace game
