// game/gameplay/GateLerp.h
#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/VxLerpBase.h"

namespace game {

/// The gate's opening: percent 0 stands the barrier up, 1 sinks it into the road and
/// flattens it, so an open gate reads as free road.
class GateLerp : public VxLerpBase {
    GP_OBJECT(GateLerp, VxLerpBase)

public:
    engine::Ref<engine::Transform> bar;
    engine::Vector3 closedPosition;
    engine::Vector3 openPosition{0, -0.45f, 0};

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
