// game/framework/UITostaManager.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The toast manager.
/// The framework main object finds or makes it among its children.
class UITostaManager : public engine::Component {
    GP_OBJECT(UITostaManager, engine::Component)

public:
    static inline engine::Ref<UITostaManager> instance;
    /// Called once by the UI kit after the manager is found or made.
    void Init() {}
};

}  // namespace game
