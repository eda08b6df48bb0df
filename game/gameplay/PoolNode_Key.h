// game/gameplay/PoolNode_Key.h
#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "game/gameplay/PieceTint.h"
#include "game/gameplay/PoolNode_Obstacle.h"
#include "game/gameplay/PoolNode_RecordTransform.h"

namespace game {

/// A key on its carrier and the gates it opens when the carrier starts its first move.
class PoolNode_Key : public PoolNode_RecordTransform {
    GP_OBJECT(PoolNode_Key, PoolNode_RecordTransform)

public:
    /// The gate cells' bounds: x smallest row, y smallest column, width and height the spans.
    struct IntRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    std::vector<engine::Ref<PoolNode_Obstacle>> Obstacles;
    bool isGet = false;
    engine::Ref<PieceTint> tint;  ///< Shared with its gates.
    IntRect ObstacleArea;

    PoolNode_Key() { live = 0; }

    void AddObstacle(PoolNode_Obstacle* gate) { Obstacles.emplace_back(gate); }
    void CalcObstacleArea();
    /// Untaken, shown, every gate closed.
    void ResetStatus(GameManager& board);
    /// The carrier starts a move: the first time, the key goes and its gates open.
    void OnMove(GameManager& board);
    /// Returns its gates to their pool as well.
    void Recycle(bool _isChangeParent = false) override;
};

}  // namespace game
