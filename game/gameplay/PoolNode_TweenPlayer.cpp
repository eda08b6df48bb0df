/*
 * Shows a hint at full size for a while, then recycles it.
 */
#include "game/gameplay/PoolNode_TweenPlayer.h"

#include "engine/tween/TransformTweens.h"

namespace game {

GP_REGISTER(PoolNode_TweenPlayer, "PoolNode_TweenPlayer", "PoolNode_TweenPlayer") {}

void PoolNode_TweenPlayer::Play(float hold) {
    if (!scaleKnown_) {
        // Measured on the first Play only, since Remove shrinks the piece to zero and a reused one
        // must come back full size.
        baseScale_ = transform()->localScale();
        scaleKnown_ = true;
    }
    transform()->set_localScale(baseScale_);
    RecycleAfter(hold);
}

void PoolNode_TweenPlayer::Remove() {
    if (!isLive) return;
    engine::DOScale(transform(), engine::Vector3::Zero(), kFadeSeconds);
    RecycleAfter(kFadeSeconds);
}

}  // namespace game
