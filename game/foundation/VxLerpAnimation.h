// game/foundation/VxLerpAnimation.h
#pragma once
#include <functional>

#include "game/foundation/VxLerpGroup.h"

namespace game {

/// A group that plays itself over time: a pass of `time` seconds, loops, ping-pong, a speed
/// curve and pause. It runs in Update on the scaled frame time, or unscaled with
/// ignoreTimeScale.
class VxLerpAnimation : public VxLerpGroup {
    GP_OBJECT(VxLerpAnimation, VxLerpGroup)

public:
    static constexpr int kStopped = 0, kPlaying = 1, kPaused = 99;

    bool WantsUpdate() const override { return true; }
    void Update() override;

    /// The group initialisation; with autoPlay, starts playing forward from 0.
    void Init() override;

    /// Plays forward with `loop` passes (0 or less: endless); the children start at 0.
    void Play(int loop);
    void Play(float seconds, int loop);
    /// As Play, the pass starting `seconds` in.
    void PlayWithTime(float seconds, int loop);
    /// One pass backward (ping-pong is turned on and stays on).
    void PlayBack();
    void Stop() { status = kStopped; }
    void Pause() { status = kPaused; }
    void Resume() { status = kPlaying; }
    bool isPlaying() const { return status == kPlaying; }

    /// 1 - percent when moving backward with pingPang, else percent; with events.
    void LerpPingPang(float p);
    void AddEventByPercent(float progress, std::function<void()> action = {});
    void AddEventByTime(float seconds, std::function<void()> action = {});
    /// One frame of playing.
    void Logic(float dt);

    bool autoPlay = true;
    float time = 1;
    bool ignoreTimeScale = false;
    int loop = -1;
    bool pingPang = false;
    bool isSpeedCurve = false;
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    float TimeScale = 1;
    int status = kStopped;
    float tick = 0;
    bool isForward = false;
    float speed = 1;

protected:
    void _OnExecEvent(float p) override;
    void _Lerp(float value, bool event) override;

private:
    /// Every child to 0 directly, without events, as a drive from the group.
    void InitLerp();
};

}  // namespace game
