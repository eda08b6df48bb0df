// game/foundation/VxLerpRectTransform.cpp
#include "game/foundation/VxLerpRectTransform.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Animates the object's own rectangle between stored start and end values. One value becomes one
// blend position, and the type then chooses which of position, rotation, scale and size are
// written. Each part is written only if its list holds a start and an end.
GP_REGISTER(VxLerpRectTransform, "VxLerpRectTransform", "Vx.Lerp.VxLerpRectTransform") {
    t.Field("type", &VxLerpRectTransform::type)
        .Field("moveData", &VxLerpRectTransform::moveData)
        .Field("scaleData", &VxLerpRectTransform::scaleData)
        .Field("rotationData", &VxLerpRectTransform::rotationData)
        .Field("sizeData", &VxLerpRectTransform::sizeData);
}

void VxLerpRectTransform::_Lerp(float value, bool /*event*/) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // For a move from 0 to 100, a value of 1.2 gives 120 with isValueCurve and 100 without it.
    const float p = isValueCurve ? value : engine::Mathf::Clamp01(value);
    const bool move = moveData.size() >= 2, scale = scaleData.size() >= 2, turn = rotationData.size() >= 2,
               size = sizeData.size() >= 2;
    // These blends read entries 0 and 1 without checking, so they are lambdas: they run only when
    // called, after the matching size test below has passed.
    auto position = [&] { return engine::Vector2::LerpUnclamped(moveData[0], moveData[1], p); };
    auto rotation = [&] { return engine::Quaternion::SlerpUnclamped(rotationData[0], rotationData[1], p); };
    auto scaling = [&] { return engine::Vector3::LerpUnclamped(scaleData[0], scaleData[1], p); };
    switch (type) {
        case VxLerpTransformType::Position:
        case VxLerpTransformType::PositionLocal:
        case VxLerpTransformType::AnchoredPosition:
            if (move) rect->set_anchoredPosition(position());
            break;
        case VxLerpTransformType::Rotation:
            if (turn) rect->set_rotation(rotation());
            break;
        case VxLerpTransformType::RotationLocal:
            if (turn) rect->set_localRotation(rotation());
            break;
        case VxLerpTransformType::Scale:
            if (scale) rect->set_localScale(scaling());
            break;
        // Each part is tested separately, so a short list drops that part and leaves the others
        // working. Size isn't included here; only SizeDelta writes it. This form sets the rotation
        // through set_rotation, the next one through set_localRotation.
        case VxLerpTransformType::TransAll:
            if (move) rect->set_anchoredPosition(position());
            if (turn) rect->set_rotation(rotation());
            if (scale) rect->set_localScale(scaling());
            break;
        case VxLerpTransformType::TransAllLocal:
            if (move) rect->set_anchoredPosition(position());
            if (turn) rect->set_localRotation(rotation());
            if (scale) rect->set_localScale(scaling());
            break;
        case VxLerpTransformType::SizeDelta:
            if (size) rect->set_sizeDelta(engine::Vector2::LerpUnclamped(sizeData[0], sizeData[1], p));
            break;
    }
}

}  // namespace game
