// game/foundation/FaceToUI.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

/// After every frame, turns each target to look at its own position projected on the plane
/// through the world origin normal to the camera's forward axis (itself for a degenerate axis).
class FaceToUI : public engine::Component {
    GP_OBJECT(FaceToUI, engine::Component)

public:
    std::vector<engine::Ref<engine::Transform>> targets;
    engine::Ref<engine::Transform> camera;  ///< The main camera's, taken when made.

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
