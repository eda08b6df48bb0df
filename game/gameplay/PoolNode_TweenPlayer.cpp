#include "game/gameplay/PoolNode_TweenPlayer.h"

#include "engine/tween/TransformTweens.h"

namespace game {

GP_REGISTER(PoolNode_TweenPlayer, "PoolNode_TweenPlayer", "PoolNode_TweenPlayer") {}

void PoolNode_TweenPlayer::Play(float hold) {
    if (!scaleKnown_) {
        baseScale_ = transform()->localScale();
        scaleKnown_ = true;
    }
    transform()->set_localScale(baseScale_);
    // The pool's life timer does the recycling.
    live = hold;
    leftTime = hold;
    p_status = hold > 0 ? 1 : 0;
}

void PoolNode_TweenPlayer::Remove() {
    if (!isLive) return;
    engine::DOScale(transform(), engine::Vector3::Zero(), kFadeSeconds);
    live = leftTime = kFadeSeconds;
    p_status = 1;
}

}  // namespace game
