// game/foundation/VxLerpAnimation.cpp
#include "game/foundation/VxLerpAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

GP_REGISTER(VxLerpAnimation, "VxLerpAnimation", "Vx.Lerp.VxLerpAnimation") {
    t.Field("autoPlay", &VxLerpAnimation::autoPlay)
        .Field("time", &VxLerpAnimation::time)
        .Field("ignoreTimeScale", &VxLerpAnimation::ignoreTimeScale)
        .Field("loop", &VxLerpAnimation::loop)
        .Field("pingPang", &VxLerpAnimation::pingPang)
        .Field("isSpeedCurve", &VxLerpAnimation::isSpeedCurve)
        .Field("speedCurve", &VxLerpAnimation::speedCurve)
        .Field("TimeScale", &VxLerpAnimation::TimeScale);
}

void VxLerpAnimation::Update() {
    Logic(ignoreTimeScale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime);
}

void VxLerpAnimation::Init() {
    VxLerpGroup::Init();
    if (autoPlay) Play(loop);
}

void VxLerpAnimation::InitLerp() {
    for (VxLerpGroupNode& node : groupNode)
        if (VxLerpBase* child = node.lerp.get()) child->Lerp(0, true, false);
}

void VxLerpAnimation::Play(int loop_) {
    loop = loop_;
    status = kPlaying;
    isForward = true;
    tick = 0;  // a pass cut short must not carry over into the new one
    InitLerp();
}

void VxLerpAnimation::Play(float seconds, int loop_) {
    time = seconds;
    Play(loop_);
}

void VxLerpAnimation::PlayWithTime(float seconds, int loop_) {
    Play(loop_);
    tick = seconds;
}

void VxLerpAnimation::PlayBack() {
    isForward = false;
    pingPang = true;
    loop = 1;
    status = kPlaying;
    tick = 0;
    InitLerp();
}

void VxLerpAnimation::LerpPingPang(float p) {
    Lerp(!isForward && pingPang ? 1 - p : p, false, true);
}

void VxLerpAnimation::AddEventByPercent(float progress, std::function<void()> action) {
    VxLerpEvent e;
    e.progress = progress;
    if (action) e.mEvent.push_back(std::move(action));
    eventData.push_back(std::move(e));
}

void VxLerpAnimation::AddEventByTime(float seconds, std::function<void()> action) {
    AddEventByPercent(time > 0 ? seconds / time : 0, std::move(action));
}

void VxLerpAnimation::Logic(float dt) {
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

void VxLerpAnimation::_OnExecEvent(float p) {
    ExecEvent(!isForward && pingPang ? 1 - p : p);
}

void VxLerpAnimation::_Lerp(float value, bool /*event*/) {
    VxLerpGroup::_Lerp(value, true);
    speed = isSpeedCurve ? speedCurve.Evaluate(value) : 1;
}

}  // namespace game
