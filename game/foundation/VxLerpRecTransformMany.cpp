// game/foundation/VxLerpRecTransformMany.cpp
#include "game/foundation/VxLerpRecTransformMany.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/foundation/RectTransformExt.h"

namespace game {

// Applies one value to a list of rectangles, each with its own start and end layout. Entries are
// paired by index, so a missing rectangle is skipped but keeps its place, and the pairs after it
// still match.
GP_REGISTER(VxLerpRecTransformMany::RecordData, "RecordData", "Vx.Lerp.VxLerpRecTransformMany.RecordData") {
    t.Field("curve", &VxLerpRecTransformMany::RecordData::curve)
        .Field("start", &VxLerpRecTransformMany::RecordData::start)
        .Field("end", &VxLerpRecTransformMany::RecordData::end)
        .Field("isCurve", &VxLerpRecTransformMany::RecordData::isCurve);
}

GP_REGISTER(VxLerpRecTransformMany, "VxLerpRecTransformMany", "Vx.Lerp.VxLerpRecTransformMany") {
    t.Field("recordTransform", &VxLerpRecTransformMany::recordTransform)
        .Field("recordDatas", &VxLerpRecTransformMany::recordDatas);
}

void VxLerpRecTransformMany::_Lerp(float value, bool /*event*/) {
    // Three rectangles with two records give n = 2, which keeps both index reads in range.
    const size_t n = std::min(recordTransform.size(), recordDatas.size());
    for (size_t i = 0; i < n; ++i) {
        engine::RectTransform* rect = recordTransform[i].get();
        if (!rect) continue;
        const RecordData& record = recordDatas[i];
        // A curve that returns 1.1 carries the rectangle a tenth of the way past its end layout.
        const float p = record.isCurve ? record.curve.Evaluate(value) : value;
        RectTransformExt::LerpUnclamped(*rect, record.start, record.end, p);
    }
}

}  // namespace game
