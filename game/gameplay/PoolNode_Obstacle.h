// game/gameplay/PoolNode_Obstacle.h
#pragma once
#include "engine/tween/Tween.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/PoolNode.h"
#include "game/gameplay/PieceTint.h"
#include "game/gameplay/Vector2Int.h"

namespace game {

class GameManager;

/// One gate on one cell; closed it blocks the cell, its key opens it.
class PoolNode_Obstacle : public PoolNode {
    GP_OBJECT(PoolNode_Obstacle, PoolNode)

public:
    static constexpr float kOpenSeconds = 0.25f;

    engine::Ref<VxLerpBase> Animation;  ///< Percent 0 closed, 1 open.
    Vector2Int Pos;
    engine::Ref<PieceTint> tint;  ///< Its key's colour.

    PoolNode_Obstacle() { live = 0; }
    /// Closed at once (an opening still under way stops); its cell blocks again.
    void ResetStatus(GameManager& board);
    /// Opens over kOpenSeconds; its cell is free at once.
    void Open(GameManager& board);

private:
    /// The opening under way. A pooled gate outlives its level, and so would the tween: a
    /// level removed while its gates open would hand the next one gates drawn open.
    engine::Tween opening_;
};

}  // namespace game
