// game/framework/CacheKit.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/CacheManager.h"
#include "game/framework/FrameworkKit.h"

namespace game {

/// Makes the cache manager and its standard groups; nothing per frame.
class CacheKit : public FrameworkKit {
public:
    engine::Ref<CacheManager> dataManager;

    void OnInit() override;
    void OnUpdate(float /*deltaTime*/) override {}
};

}  // namespace game
