/*
 * Opens and closes a gate by moving its animation and its cell's blocking flag together.
 */
#include "game/gameplay/PoolNode_Obstacle.h"

#include "game/gameplay/GameManager.h"

namespace game {

GP_REGISTER(PoolNode_Obstacle, "PoolNode_Obstacle", "PoolNode_Obstacle") {
    t.Field("Animation", &PoolNode_Obstacle::Animation);
    t.Field("tint", &PoolNode_Obstacle::tint);
}

void PoolNode_Obstacle::ResetStatus(GameManager& board) {
    // Killed before the gate snaps shut, or the running tween would draw it open again over a
    // blocked cell.
    opening_.Kill();
    if (Animation) Animation->SetInterpolation(0);
    if (auto* cell = board.GridSearch.GetGrid(Pos)) cell->isObstacle = true;
}

void PoolNode_Obstacle::Open(GameManager& board) {
    opening_.Kill();
    if (Animation) opening_ = Animation->AnimationTo(1, kOpenSeconds);
    if (auto* cell = board.GridSearch.GetGrid(Pos)) cell->isObstacle = false;
}

}  // namespace game
