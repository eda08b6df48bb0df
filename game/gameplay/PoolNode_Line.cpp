/*
 * Converts a world path into the line renderer's local space and hands it over. The old points go
 * first, so without a renderer linePoints ends up empty.
 */
#include "game/gameplay/PoolNode_Line.h"

namespace game {

GP_REGISTER(PoolNode_Line, "PoolNode_Line", "PoolNode_Line") {
    t.Field("lineRenderer", &PoolNode_Line::lineRenderer);
}

void PoolNode_Line::BuildLine(const std::vector<engine::Vector3>& points) {
    linePoints.clear();
    if (!lineRenderer) return;
    auto* space = lineRenderer->transform();
    for (const auto& p : points) {
        engine::Vector3 local = space->InverseTransformPoint(p);
        local.z = 0;
        linePoints.push_back(local);
    }
    lineRenderer->SetPositions(linePoints);
}

}  // namespace game
