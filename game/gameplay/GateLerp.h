// game/gameplay/GateLerp.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/VxLerpBase.h"

namespace game {

/// The gate's opening as the board camera sees it from above: percent 0 is the barrier
/// across its cell, 1 the barrier drawn back into its post (its scale going from 1 to
/// `openScale` about the bar's pivot) and its lock shrunk away, so an open gate reads as
/// free road.
class GateLerp : public VxLerpBase {
    GP_OBJECT(GateLerp, VxLerpBase)

public:
    engine::Ref<engine::Transform> bar;
    engine::Ref<engine::Transform> lockMark;
    engine::Vector3 openScale{0.06f, 1, 1};

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
