/*
 * Ties a key to its gates and passes its changes on to them: a move opens them, a reset closes
 * them, and recycling the key recycles them too.
 */
#include "game/gameplay/PoolNode_Key.h"

#include <algorithm>

namespace game {

GP_REGISTER(PoolNode_Key, "PoolNode_Key", "PoolNode_Key") {
    t.Field("tint", &PoolNode_Key::tint);
}

void PoolNode_Key::CalcObstacleArea() {
    int minX = 999, minY = 999, maxX = 0, maxY = 0;
    for (const auto& ref : Obstacles) {
        const PoolNode_Obstacle* gate = ref.get();
        if (!gate) continue;
        minX = std::min(minX, gate->Pos.x);
        minY = std::min(minY, gate->Pos.y);
        maxX = std::max(maxX, gate->Pos.x);
        maxY = std::max(maxY, gate->Pos.y);
    }
    // Width and height are differences, not cell counts: gates at (2, 3) and (4, 3) give {2, 3, 2,
    // 0}.
    ObstacleArea = {minX, minY, maxX - minX, maxY - minY};
}

void PoolNode_Key::ResetStatus(GameManager& board) {
    isGet = false;
    transform()->set_localScale(recordScale);
    for (const auto& gate : Obstacles)
        if (gate) gate->ResetStatus(board);
}

void PoolNode_Key::OnMove(GameManager& board) {
    if (isGet) return;
    isGet = true;
    transform()->set_localScale(engine::Vector3::Zero());
    for (const auto& gate : Obstacles)
        if (gate) gate->Open(board);
}

void PoolNode_Key::Recycle(bool _isChangeParent) {
    PoolNode_RecordTransform::Recycle(_isChangeParent);
    for (const auto& gate : Obstacles)
        if (gate) gate->Recycle();
    // The list is emptied so that a reused key cannot act on gates that have since gone to another
    // key.
    Obstacles.clear();
}

}  // namespace game
