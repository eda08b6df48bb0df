// game/framework/ResManager.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The resource loader.
/// The framework main object finds or makes it among its children and ticks it every frame.
class ResManager : public engine::Component {
    GP_OBJECT(ResManager, engine::Component)

public:
    static inline engine::Ref<ResManager> instance;
    /// Per-frame hand-out of loaded resources.
    void Logic() {}
};

}  // namespace game
