// game/foundation/AnimationClipPlayer.h
#pragma once
#include <functional>

#include "game/foundation/VxLerpAnimationClip.h"

namespace game {

/// Plays one clip by percent over time: a pass of `time` seconds, loops and ping-pong. It
/// runs in Update on the scaled frame time, or unscaled with ignoreTimeScale. Starting applies
/// percent 0 to itself, events included; events see the percent as applied, also backward.
class AnimationClipPlayer : public VxLerpAnimationClip {
    GP_OBJECT(AnimationClipPlayer, VxLerpAnimationClip)

public:
    static constexpr int kStopped = 0, kPlaying = 1;

    bool WantsUpdate() const override { return true; }
    void Update() override;

    /// Clears the event marks; with autoPlay, starts playing forward from 0.
    void Init() override;

    /// Plays forward with `loop` passes (0 or less: endless) from percent 0.
    void Play(int loop);
    void Play(float seconds, int loop);
    /// As Play, the pass starting `seconds` in.
    void PlayWithTime(float seconds, int loop);
    /// One pass backward (ping-pong is turned on and stays on).
    void PlayBack();
    void Stop() { status = kStopped; }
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
    /// Kept for templates that set it; it changes nothing.
    bool isCalmp = false;
    float TimeScale = 1;
    int status = kStopped;
    float tick = 0;
    bool isForward = false;
    /// Always 1: a clip player has no speed curve.
    float speed = 1;
};

}  // namespace game
