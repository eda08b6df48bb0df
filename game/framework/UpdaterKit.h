// game/framework/UpdaterKit.h
#pragma once
#include "game/framework/FrameworkKit.h"
#include "game/framework/UpdaterManager.h"

namespace game {

/// Makes the updater list and runs it every frame, last of the kits.
class UpdaterKit : public FrameworkKit {
public:
    UpdaterManager* manager = nullptr;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;
};

}  // namespace game
