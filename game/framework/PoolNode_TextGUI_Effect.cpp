/*
 * Drives a text animation from the node's remaining life and runs a callback when recycled.
 */
#include "game/framework/PoolNode_TextGUI_Effect.h"

#include "engine/core/GameObject.h"

namespace game {

GP_REGISTER(PoolNode_TextGUI_Effect, "PoolNode_TextGUI_Effect", "VxFramework.Core.PoolNode_TextGUI_Effect") {
    t.Field("text", &PoolNode_TextGUI_Effect::text);
    t.Field("lerp", &PoolNode_TextGUI_Effect::lerp);
}

void PoolNode_TextGUI_Effect::Awake() {
    if (!text) text = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void PoolNode_TextGUI_Effect::ChildLogic(float /*_deltaTime*/) {
    // With live 3 and leftTime 0.75 the animator is set to 0.75; the live check avoids dividing by
    // zero.
    if (lerp && live > 0) lerp->SetInterpolation(1 - leftTime / live);
}

void PoolNode_TextGUI_Effect::Recycle(bool _isChangeParent) {
    // Runs while the node is still active and taken; the action is kept for later recycles until
    // replaced.
    if (action) action();
    PoolNode::Recycle(_isChangeParent);
}

}  // namespace game
