// game/framework/LoadingScene.h
#pragma once
#include "engine/core/Component.h"

namespace game {

/// Opens the scene-change window when its scene starts. The window belongs to the menus,
/// above this layer, so it is opened by its type name.
class LoadingScene : public engine::Component {
    GP_OBJECT(LoadingScene, engine::Component)

public:
    static constexpr const char* kWindow = "UIChangeScene";

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
