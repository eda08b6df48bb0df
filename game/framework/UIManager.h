// game/framework/UIManager.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The window manager.
/// The framework main object finds or makes it among its children and ticks it every frame.
class UIManager : public engine::Component {
    GP_OBJECT(UIManager, engine::Component)

public:
    static inline engine::Ref<UIManager> instance;
    /// Called once by the UI kit after the manager is found or made.
    void Init() {}
    /// Per-frame logic of the open windows.
    void Logic() {}
};

}  // namespace game
