// game/gameplay/PropLogic.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PoolNode_MoveAgent;
class PropManager;

/// The base of a prop's effect on the board, owned by the prop manager.
class PropLogic : public engine::Component {
    GP_OBJECT(PropLogic, engine::Component)

public:
    engine::Ref<PropManager> manager;

    void Init(PropManager& owner);
    /// Prepares the effect on the agent; returns itself.
    virtual PropLogic* Begin(PoolNode_MoveAgent& agent) {
        (void)agent;
        return this;
    }
    /// The level goes away (or starts again) while the effect runs.
    virtual void OnRemoveLevel() {}

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
