// game/foundation/VxLerpTransformType.h
#pragma once

namespace game {

/// Which part of a transform the transform drivers move.
enum class VxLerpTransformType {
    Position = 0,
    PositionLocal = 1,
    Rotation = 2,
    RotationLocal = 3,
    Scale = 4,
    TransAll = 5,
    TransAllLocal = 6,
    AnchoredPosition = 7,
    SizeDelta = 8,
};

}  // namespace game
