// game/foundation/VxLerpRecTransformMany.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/foundation/UILayoutItemProp.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Blends many rectangles, each between a start and an end layout of its own record
/// (index for index), unclamped so that curves may overshoot.
class VxLerpRecTransformMany : public VxLerpBase {
    GP_OBJECT(VxLerpRecTransformMany, VxLerpBase)

public:
    struct RecordData {
        GP_RECORD(RecordData)
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        UILayoutItemProp start;
        UILayoutItemProp end;
        bool isCurve = false;
    };

    std::vector<engine::Ref<engine::RectTransform>> recordTransform;
    std::vector<RecordData> recordDatas;

protected:
    /// Only the pairs present move: rectangles beyond the records (or records beyond the
    /// rectangles) are left alone.
    void _Lerp(float value, bool event) override;
};

}  // namespace game
