// game/foundation/VxLerpRectTransform.h
#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/foundation/VxLerpBase.h"
#include "game/foundation/VxLerpTransformType.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Moves, turns, scales or sizes its own rectangle between a start and an end, clamped
/// unless `isValueCurve`. Positions are anchored positions: `Position` and `PositionLocal`
/// move the anchored position as `AnchoredPosition` does (a rectangle's place in its parent
/// is its anchored position, as in the `TransAll` forms). Without a rectangle it does nothing.
class VxLerpRectTransform : public VxLerpBase {
    GP_OBJECT(VxLerpRectTransform, VxLerpBase)

public:
    VxLerpTransformType type = VxLerpTransformType::AnchoredPosition;
    std::vector<engine::Vector2> moveData{engine::Vector2(), engine::Vector2()};
    std::vector<engine::Vector3> scaleData{engine::Vector3(), engine::Vector3()};
    std::vector<engine::Quaternion> rotationData{engine::Quaternion::Identity(), engine::Quaternion::Identity()};
    std::vector<engine::Vector2> sizeData{engine::Vector2(), engine::Vector2()};

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
