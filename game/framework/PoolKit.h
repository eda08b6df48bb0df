// game/framework/PoolKit.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/FrameworkKit.h"
#include "game/framework/PoolManager.h"

namespace game {

/// Makes the pool manager and runs its nodes' life timers every frame.
class PoolKit : public FrameworkKit {
public:
    engine::Ref<PoolManager> poolManager;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
