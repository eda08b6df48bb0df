// game/gameplay/LevelGroundConfig.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

/// The common base of the board's ground and the lobby's town: the camera it is seen through.
class LevelGroundConfig : public engine::Component {
    GP_OBJECT(LevelGroundConfig, engine::Component)

public:
    engine::Ref<engine::Camera> camera;

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
