// engine/tween/Ease.h
#pragma once
#include <limits>

namespace engine {

class AnimationCurve;

/// The shape of a tween's progress over one loop.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Blinks between the start and the end: `overshootOrAmplitude` blinks (default 4), each
    /// a visit to the end and back, then settles on the end.
    Flash,
};

/// Stands for "the ease's own default" in the parameter below.
inline constexpr float kEaseDefault = std::numeric_limits<float>::quiet_NaN();

/// Eased progress for t in 0..1. Every ease gives exactly 0 at t <= 0 and exactly 1 at t >= 1,
/// which is what lets a tween's last step write its exact end value.
/// `overshootOrAmplitude`: Back's overshoot (default 1.70158), Elastic's amplitude (default and
/// least 1), Flash's blink count (default 4); `period`: Elastic's period (0 takes 0.3, or 0.45
/// for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kEaseDefault, float period = 0.0f);

}  // namespace engine
