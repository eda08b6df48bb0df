// game/framework/PoolNode_TweenPlayer.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A pooled effect that plays its animator in, waits, plays it out and recycles itself.
class PoolNode_TweenPlayer : public PoolNode {
    GP_OBJECT(PoolNode_TweenPlayer, PoolNode)

public:
    engine::Ref<VxLerpBase> Animation;
    float Delay2Recycle = 0.5f;  ///< The wait when Play is given a negative delay.
    float Time = 0.25f;          ///< Seconds of each way.
    engine::Tween tween;
    bool isAuto = true;  ///< Play when taken.

    void OnActive() override;
    /// In over `Time`, wait `Delay` (negative: `Delay2Recycle`), out over `Time`, recycle.
    void Play(float Delay = -1);
    /// Only while live: stops the run and, with `isAnimate`, plays out from where it is
    /// before recycling.
    void Remove(bool isAnimate = true);
};

}  // namespace game
