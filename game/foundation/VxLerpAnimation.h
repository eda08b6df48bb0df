// game/foundation/VxLerpAnimation.h
#pragma once
#include "engine/math/AnimationCurve.h"
#include "game/foundation/VxLerpGroup.h"
#include "game/foundation/VxLerpPlayer.h"

namespace game {

/// A group that plays itself over time: a pass of `time` seconds, loops, ping-pong, a speed
/// curve and pause. It runs in Update on the scaled frame time, or unscaled with
/// ignoreTimeScale.
class VxLerpAnimation : public VxLerpPlayer<VxLerpGroup> {
    GP_OBJECT(VxLerpAnimation, VxLerpGroup)

public:
    static constexpr int kPaused = 99;

    void Pause() { status = kPaused; }
    void Resume() { status = kPlaying; }

    bool isSpeedCurve = false;
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);

protected:
    /// Every child to 0 directly, without events, as a drive from the group.
    void OnPassStart() override;
    void _OnExecEvent(float p) override;
    void _Lerp(float value, bool event) override;
};

}  // namespace game
