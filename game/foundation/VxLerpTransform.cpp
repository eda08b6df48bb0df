// game/foundation/VxLerpTransform.cpp
#include "game/foundation/VxLerpTransform.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

GP_REGISTER(VxLerpTransform, "VxLerpTransform", "Vx.Lerp.VxLerpTransform") {
    t.Field("type", &VxLerpTransform::type)
        .Field("moveData", &VxLerpTransform::moveData)
        .Field("scaleData", &VxLerpTransform::scaleData)
        .Field("rotationData", &VxLerpTransform::rotationData);
}

void VxLerpTransform::_Lerp(float value, bool /*event*/) {
    // With `isValueCurve` the value passes through as it is: 1.2 between x = 0 and x = 10 gives
    // 12. Without it 1.2 becomes 1 and the move ends at 10.
    const float p = isValueCurve ? value : engine::Mathf::Clamp01(value);
    engine::Transform* tr = transform();
    // The lambdas below index entries 0 and 1 without checking, so every call to one must stay
    // behind its flag. They run only when called, so a short list is never read.
    const bool move = moveData.size() >= 2, scale = scaleData.size() >= 2, turn = rotationData.size() >= 2;
    auto position = [&] { return engine::Vector3::LerpUnclamped(moveData[0], moveData[1], p); };
    auto rotation = [&] { return engine::Quaternion::SlerpUnclamped(rotationData[0], rotationData[1], p); };
    auto scaling = [&] { return engine::Vector3::LerpUnclamped(scaleData[0], scaleData[1], p); };
    switch (type) {
        case VxLerpTransformType::Position:
            if (move) tr->set_position(position());
            break;
        case VxLerpTransformType::PositionLocal:
            if (move) tr->set_localPosition(position());
            break;
        case VxLerpTransformType::Rotation:
            if (turn) tr->set_rotation(rotation());
            break;
        case VxLerpTransformType::RotationLocal:
            if (turn) tr->set_localRotation(rotation());
            break;
        // Scale is written as local scale in every mode, including `TransAll`, whose position and
        // rotation are set in world space.
        case VxLerpTransformType::Scale:
            if (scale) tr->set_localScale(scaling());
            break;
        // Each part has its own check, so a short `moveData` still lets the rotation and scale
        // through.
        case VxLerpTransformType::TransAll:
            if (move) tr->set_position(position());
            if (turn) tr->set_rotation(rotation());
            if (scale) tr->set_localScale(scaling());
            break;
        case VxLerpTransformType::TransAllLocal:
            if (move) tr->set_localPosition(position());
            if (turn) tr->set_localRotation(rotation());
            if (scale) tr->set_localScale(scaling());
            break;
        // These two types leave the transform untouched.
        case VxLerpTransformType::AnchoredPosition:
        case VxLerpTransformType::SizeDelta:
            break;
    }
}

}  // namespace game
