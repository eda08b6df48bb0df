// game/gameplay/PoolNode_Line.h
#pragma once
#include <vector>

#include "engine/render/LineRenderer.h"
#include "game/framework/PoolNode.h"

namespace game {

/// The line drawn along a running move.
class PoolNode_Line : public PoolNode {
    GP_OBJECT(PoolNode_Line, PoolNode)

public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vector3> linePoints;

    PoolNode_Line() { live = 0; }
    /// The world points in the renderer's local space, flat on its plane (local z 0).
    void BuildLine(const std::vector<engine::Vector3>& points);
};

}  // namespace game
