// game/foundation/VxLerpTransform.h
#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/VxLerpBase.h"
#include "game/foundation/VxLerpTransformType.h"

namespace game {

/// Moves, turns or scales its own transform between a start and an end (entry 0 and 1 of
/// each pair). Clamped to the ends unless `isValueCurve`, which lets a curve overshoot them.
/// A pair with fewer than two entries (broken content) leaves its part alone.
class VxLerpTransform : public VxLerpBase {
    GP_OBJECT(VxLerpTransform, VxLerpBase)

public:
    VxLerpTransformType type = VxLerpTransformType::Position;
    std::vector<engine::Vector3> moveData{engine::Vector3(), engine::Vector3()};
    std::vector<engine::Vector3> scaleData{engine::Vector3(), engine::Vector3()};
    std::vector<engine::Quaternion> rotationData{engine::Quaternion::Identity(), engine::Quaternion::Identity()};

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
