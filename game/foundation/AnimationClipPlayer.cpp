// game/foundation/AnimationClipPlayer.cpp
#include "game/foundation/AnimationClipPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

GP_REGISTER(AnimationClipPlayer, "AnimationClipPlayer", "Vx.Lerp.AnimationClipPlayer") {
    t.Field("autoPlay", &AnimationClipPlayer::autoPlay)
        .Field("time", &AnimationClipPlayer::time)
        .Field("ignoreTimeScale", &AnimationClipPlayer::ignoreTimeScale)
        .Field("loop", &AnimationClipPlayer::loop)
        .Field("pingPang", &AnimationClipPlayer::pingPang)
        .Field("isCalmp", &AnimationClipPlayer::isCalmp)
        .Field("TimeScale", &AnimationClipPlayer::TimeScale);
}

void AnimationClipPlayer::Update() {
    Logic(ignoreTimeScale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime);
}

void AnimationClipPlayer::Init() {
    VxLerpAnimationClip::Init();
    if (autoPlay) Play(loop);
}

void AnimationClipPlayer::Play(int loop_) {
    loop = loop_;
    status = kPlaying;
    isForward = true;
    tick = 0;  // a pass cut short must not carry over into the new one
    Lerp(0, false, true);
}

void AnimationClipPlayer::Play(float seconds, int loop_) {
    time = seconds;
    Play(loop_);
}

void AnimationClipPlayer::PlayWithTime(float seconds, int loop_) {
    Play(loop_);
    tick = seconds;
}

void AnimationClipPlayer::PlayBack() {
    isForward = false;
    pingPang = true;
    loop = 1;
    status = kPlaying;
    tick = 0;
    Lerp(0, false, true);
}

void AnimationClipPlayer::LerpPingPang(float p) {
    Lerp(!isForward && pingPang ? 1 - p : p, false, true);
}

void AnimationClipPlayer::AddEventByPercent(float progress, std::function<void()> action) {
    VxLerpEvent e;
    e.progress = progress;
    if (action) e.mEvent.push_back(std::move(action));
    eventData.push_back(std::move(e));
}

void AnimationClipPlayer::AddEventByTime(float seconds, std::function<void()> action) {
    AddEventByPercent(time > 0 ? seconds / time : 0, std::move(action));
}

void AnimationClipPlayer::Logic(float dt) {
    if (status != kPlaying) return;
    tick += TimeScale * dt * speed;
    tick = std::min(tick, time);
    float p = time > 0 ? tick / time : 1;  // a zero-length pass ends at once
    if (!isForward && pingPang) p = 1 - p;
    Lerp(p, false, true);
    if (tick < time) return;
    tick = 0;
    if (loop > 0 && --loop == 0) status = kStopped;
    isForward = !isForward;
    CleanExec(false);
}

}  // namespace game
