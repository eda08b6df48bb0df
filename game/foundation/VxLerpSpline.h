// game/foundation/VxLerpSpline.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class Transform;
}

namespace game {

/// Moves a target along the spline through `points` (in the driver's own space): its world
/// position is MathTools::GetSplinePoint at p.
class VxLerpSpline : public VxLerpBase {
    GP_OBJECT(VxLerpSpline, VxLerpBase)

public:
    std::vector<engine::Vector3> points{engine::Vector3(), engine::Vector3()};
    /// Null: its own transform (taken when it wakes).
    engine::Ref<engine::Transform> target;

    void Awake() override;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
