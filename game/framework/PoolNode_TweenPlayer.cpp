/*
 * Plays an animator in and out with tweens, and the end of the run recycles the node. Play and
 * Remove share one tween handle, and each kills the current run before starting its own, so two
 * runs never drive the animator together. With the default times a full run lasts 0.25 + 0.5 +
 * 0.25 = 1 second.
 */
#include "game/framework/PoolNode_TweenPlayer.h"

#include "engine/tween/Tweens.h"

namespace game {

GP_REGISTER(PoolNode_TweenPlayer, "PoolNode_TweenPlayer", "VxFramework.Core.PoolNode_TweenPlayer") {
    t.Field("Animation", &PoolNode_TweenPlayer::Animation);
    t.Field("Delay2Recycle", &PoolNode_TweenPlayer::Delay2Recycle);
    t.Field("Time", &PoolNode_TweenPlayer::Time);
    t.Field("isAuto", &PoolNode_TweenPlayer::isAuto);
}

void PoolNode_TweenPlayer::OnActive() {
    if (isAuto) Play(-1);
}

void PoolNode_TweenPlayer::Play(float Delay) {
    // Without an animator no run starts, so recycling is left to the life timer or to Remove.
    if (!Animation) return;
    if (tween) tween.Kill();
    Animation->SetInterpolation(0);
    engine::Ref<PoolNode_TweenPlayer> self(this);
    tween = engine::Tweens::Sequence()
                .Append(Animation->AnimationTo(1, Time))
                .AppendInterval(Delay < 0 ? Delay2Recycle : Delay)
                .Append(Animation->AnimationTo(0, Time))
                .AppendCallback([self] {
                    if (!self) return;
                    // Cleared before recycling, so the node goes back without a handle to the
                    // finished run.
                    self->tween = {};
                    self->Recycle(false);
                })
                .SetLink(this);
}

void PoolNode_TweenPlayer::Remove(bool isAnimate) {
    if (!isLive) return;
    if (tween) tween.Kill();
    tween = {};
    if (!isAnimate || !Animation) {
        Recycle(false);
        return;
    }
    engine::Ref<PoolNode_TweenPlayer> self(this);
    // Time is scaled by the progress left to undo: at 0.4 with Time 0.25 the way out takes 0.1
    // seconds.
    tween = Animation->AnimationTo(0, Animation->Interpolation() * Time).OnComplete([self] {
        if (self) self->Recycle(false);
    });
}

}  // namespace game
