// game/meta/devtools/UISth_Panel.h
#pragma once
#include "game/framework/UIRoot.h"

namespace game {

/// The test panel of the developer menu: the product name and version (SthPanel).
class UISth_Panel : public UIRoot {
    GP_OBJECT(UISth_Panel, UIRoot)

public:
    /// Opens, then lets touches through at once.
    void OnOpen(const std::any& _data = {}) override;
};

}  // namespace game
