// game/framework/ResourceKit.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/FrameworkKit.h"
#include "game/framework/ResManager.h"

namespace game {

/// Makes the resource loader and runs its hand-out every frame.
class ResourceKit : public FrameworkKit {
public:
    engine::Ref<ResManager> resManager;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
