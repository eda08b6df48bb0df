// game/framework/UIEffectNode.h
#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/PoolNode.h"

namespace game {

/// Base of the pooled flying UI effects. ShowEffect places the node; subclasses add their
/// flight and end it with OnEffectOver. A flight that outlasts `live` is recycled by the life
/// timer.
class UIEffectNode : public PoolNode {
    GP_OBJECT(UIEffectNode, PoolNode)

public:
    /// Puts the node at the world position.
    virtual void ShowEffect(const engine::Vector3& pos);
    /// The effect's end: back to the pool, staying under its current parent.
    void OnEffectOver();
};

}  // namespace game
