/*
 * Turns a tween's linear progress into eased progress with closed-form curves. EvaluateEase
 * settles the two ends and the default parameter first, so the formulas in its switch only see t
 * strictly between 0 and 1. Bounce and elastic curves share one helper each, and their other forms
 * come from mirroring it in time and value. No state is kept between calls, so the result depends
 * on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;

// Four parabolas that meet at height 1. Since n is d squared, the first reaches exactly 1 at t =
// 1/d. The next is centred on 1.5/d with its low point at 0.75, and at t = 2/d gives 0.25 + 0.75 =
// 1 again.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period) {
    // t in (0, 1): the In form, a growing oscillation that ends at 1.
    float a = amplitude, s;
    // An amplitude below 1 could never reach the end value, and asin(1/a) has no result for it, so
    // it is raised to 1. The shift of a quarter period is what the other branch gives for a = 1.
    if (a < 1.0f) {
        a = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / (2.0f * kPi) * std::asin(1.0f / a);
    }
    t -= 1.0f;
    // The shift s makes the sine equal -1/a at the end, so the product is exactly 1 there. With a
    // = 2, asin(0.5) is a twelfth of a turn and s is period / 12.
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
}

}  // namespace

float EvaluateEase(Ease ease, float t, float o, float period) {
    // The ends are fixed here because some formulas miss them: InExpo would give 2^-10, about
    // 0.001, at t = 0.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    // NaN marks a parameter that was not given, so 0 stays usable as a real overshoot. It needs
    // isnan, as NaN never compares equal to itself.
    const bool byDefault = std::isnan(o);
    if (ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack) {
        if (byDefault) o = 1.70158f;
    } else if (ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic) {
        if (byDefault) o = 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // Maps the second half to u in -1..0. At t = 0.5 both halves give 0.5, so the curve
            // has no jump.
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InBack:
            // Negative until t reaches o / (o + 1), about 0.63 with the default, so callers must
            // accept values outside 0..1.
            return t * t * ((o + 1.0f) * t - o);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((o + 1.0f) * u + o) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would also halve the overshoot. The larger
            // s makes up for it: with the default, the dip stays near 0.1, as in InBack.
            float s = o * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InElastic:
            return Elastic(t, o, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return 1.0f - Elastic(1.0f - t, o, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            if (t < 0.5f) return 0.5f * Elastic(2.0f * t, o, p);
            return 1.0f - 0.5f * Elastic(2.0f - 2.0f * t, o, p);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash: {
            // A raised cosine with n + 1/2 periods: 0 at the start, 1 at each blink and at the end.
            float n = !byDefault && o >= 1.0f ? std::floor(o) : 4.0f;
            // With n = 1 the angle runs to 3 pi: 1 at t = 1/3, 0 at 2/3 and 1 at the end.
            // Fractional counts are floored, and counts below 1 take 4.
            return 0.5f - 0.5f * std::cos((2.0f * n + 1.0f) * kPi * t);
        }
    }
    // Reached only by a value outside the enum, which then runs as linear.
    return t;
}

}  // namespace engine
