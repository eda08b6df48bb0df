// game/gameplay/LevelGroundConfig.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game {

/// The common base of the board's ground and the lobby's town: the camera it is seen through.
class LevelGroundConfig : public engine::Component {
    GP_OBJECT(LevelGroundConfig, engine::Component)

public:
    engine::Ref<engine::Camera> camera;

    bool WantsUpdate() const override { return false; }

    /// Where the line through `point` along `direction` meets the plane through `planePoint`
    /// with that normal; `point` itself when the line runs parallel to the plane.
    static engine::Vector3 PointOnPlane(const engine::Vector3& point, const engine::Vector3& direction,
                                        const engine::Vector3& planeNormal,
                                        const engine::Vector3& planePoint = engine::Vector3());
};

}  // namespace game
