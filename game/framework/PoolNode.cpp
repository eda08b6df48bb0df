/*
 * Runs the life countdown of a pooled node and its return to the group. An expired timer ends in
 * the virtual Recycle, so subclasses that override it see timed and explicit returns alike. The
 * group is held as a raw pointer, with a weak token telling whether it still exists.
 */
#include "game/framework/PoolNode.h"

#include "engine/core/GameObject.h"
#include "game/framework/PoolGroup.h"

namespace game {

GP_REGISTER(PoolNode, "PoolNode", "VxFramework.Core.PoolNode") {
    t.Field("path", &PoolNode::path);
    t.Field("live", &PoolNode::live);
    t.Field("isChangeParent", &PoolNode::isChangeParent);
}

void PoolNode::SetManager(PoolGroup* group) {
    manager = group;
    managerLife_ = group ? group->CallbackLife() : std::weak_ptr<const void>();
}

bool PoolNode::HasManager() const { return manager && !managerLife_.expired(); }

void PoolNode::Logic(float _deltaTime) {
    if (p_status != 1) return;
    leftTime -= _deltaTime;
    ChildLogic(_deltaTime);
    if (leftTime <= 0) {
        // Stopped before Recycle, so the timer cannot fire a second time for this activation.
        p_status = 0;
        Recycle(isChangeParent);
    }
}

void PoolNode::Recycle(bool _isChangeParent) {
    CancelInvoke();
    gameObject()->SetActive(false);  // also ends the coroutines it started
    if (HasManager()) {
        // Leaves the tick list first, then moves back among the free nodes.
        manager->ExitLogic(this);
        manager->Recycle(this, _isChangeParent);
    }
    isLive = false;
}

}  // namespace game
