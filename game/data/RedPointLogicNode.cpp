// game/data/RedPointLogicNode.cpp
#include "game/data/RedPointLogicNode.h"

#include <numeric>

#include "game/data/RedPointManager.h"

namespace game {

// Reduces a node's conditions to one lit state and passes messages to the manager under the node's
// pushId.
void RedPointLogicNode::Send(bool isShow) { RedPointManager::GetInstance()->SendMessage(pushId, isShow); }

// One met condition is enough: 0, 1, 0 sums to 1 and is lit, while an empty list sums to 0.
bool RedPointLogicNode::IsShow() const { return std::accumulate(CheckPoint.begin(), CheckPoint.end(), 0) > 0; }

RedPointLogicNode* RedPointLogicNode::Init() {
    OnInit();
    return this;
}

}  // namespace game
