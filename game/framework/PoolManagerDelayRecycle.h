// game/framework/PoolManagerDelayRecycle.h
#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/PoolNode.h"

namespace game {

/// Spreads the recycling of many pool nodes over frames: nodes posted on
/// Msg_PoolRecyleQueue wait in a queue, and each LateLogic pass returns at most
/// `recyleNumOneFrame` of them, stopping early once the pass has used two frames' worth of
/// real time. Nothing in the game posts to it today, so it stays idle.
class PoolManagerDelayRecycle : public engine::Component {
    GP_OBJECT(PoolManagerDelayRecycle, engine::Component)

public:
    int recyleNumOneFrame = 50;
    int FrameTime = 0;  ///< Milliseconds per frame at the target frame rate; 0 without a rate.
    int status = 0;     ///< 1 while nodes wait.
    float startTime = 0;

    void Awake() override;
    void OnDestroy() override;

    /// Recycles queued nodes (without re-parenting them), in queue order.
    void LateLogic();
    size_t queued() const { return recyleQueue_.size(); }

private:
    void OnQueueMessage(NotifyEvent& event);
    std::deque<engine::Ref<PoolNode>> recyleQueue_;
};

}  // namespace game
