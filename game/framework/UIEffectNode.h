// game/framework/UIEffectNode.h
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/framework/PoolNode.h"

namespace game {

/// Base of the pooled flying UI effects. ShowEffect places the node; subclasses add their
/// flight and end it with OnEffectOver. A flight that outlasts `live` is recycled by the life
/// timer; effects that end themselves set `live` to 0.
///
/// A subclass tracks the tweens of its flight with Track: any recycle (its own end, the
/// life timer, a pool emptied on a scene change) kills them, so a recycled node is never
/// moved, and no landing of an old flight ends the node's next one.
class UIEffectNode : public PoolNode {
    GP_OBJECT(UIEffectNode, PoolNode)

public:
    /// Puts the node at the world position.
    virtual void ShowEffect(const engine::Vector3& pos);
    /// The effect's end: back to the pool, staying under its current parent.
    void OnEffectOver();
    /// Kills the tracked tweens, then gives the node back.
    void Recycle(bool _isChangeParent = false) override;

protected:
    /// Keeps the tween until the next recycle; returns it for chaining.
    engine::Tween Track(engine::Tween tween);
    /// Kills every tracked tween (their callbacks do not run).
    void KillTracked();

private:
    std::vector<engine::Tween> tracked_;
};

}  // namespace game
