// game/gameplay/PoolNode_TweenPlayer.h
#pragma once
#include "engine/core/GameObject.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A board hint that is shown for a hold and then returned to its pool; `Remove` ends it
/// early with a short fade (a shrink here).
class PoolNode_TweenPlayer : public PoolNode {
    GP_OBJECT(PoolNode_TweenPlayer, PoolNode)

public:
    static constexpr float Delay2Recycle = 0.5f;  ///< The default hold, seconds.
    static constexpr float kFadeSeconds = 0.2f;

    /// Shows it from full size and recycles it after `hold` seconds.
    void Play(float hold = Delay2Recycle);
    /// Fades it out now and recycles it after the fade.
    void Remove();

private:
    engine::Vector3 baseScale_ = engine::Vector3::One();
    bool scaleKnown_ = false;
};

}  // namespace game
