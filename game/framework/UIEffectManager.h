// game/framework/UIEffectManager.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The pool of UI effects.
/// The framework main object finds or makes it among its children.
class UIEffectManager : public engine::Component {
    GP_OBJECT(UIEffectManager, engine::Component)

public:
    static inline engine::Ref<UIEffectManager> I;
    /// Called once by the UI kit after the manager is found or made.
    void Init() {}
};

}  // namespace game
