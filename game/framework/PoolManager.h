// game/framework/PoolManager.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The object pools.
/// The framework main object finds or makes it among its children and ticks it every frame.
class PoolManager : public engine::Component {
    GP_OBJECT(PoolManager, engine::Component)

public:
    static inline engine::Ref<PoolManager> instance;
    /// Per-frame life timers of the pool nodes in use; `dt` is the unscaled frame time.
    void UsingLogic(float /*dt*/) {}
};

}  // namespace game
