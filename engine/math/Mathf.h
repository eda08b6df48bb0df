// engine/math/Mathf.h
#pragma once
#include <cmath>
#include <limits>

namespace engine {

/// Scalar helpers shared by the whole engine. Angles are in degrees unless a name says otherwise.
/// Every float-to-int conversion clamps to the int range and maps NaN to 0.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    /// The int minimum, which has no positive counterpart, gives the int maximum.
    static constexpr int Abs(int v) {
        return v >= 0 ? v : (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v);
    }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }

    static constexpr float Clamp(float v, float min, float max) {
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where v lies between a and b, clamped to 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a == b ? 0.0f : Clamp01((v - a) / (b - a));
    }
    /// Hermite ease between from and to, t clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }
    /// Moves current toward target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// Wraps t into [0, length); 0 for a zero length.
    static float Repeat(float t, float length) {
        if (length == 0.0f) return 0.0f;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    /// Moves t back and forth between 0 and length; 0 for a zero length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    /// The shortest difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    /// Lerps between two angles along the shortest way round, t clamped.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    /// Equality within a tolerance relative to the larger magnitude.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    /// Critically damped spring toward target that never overshoots it. currentVelocity is kept by the
    /// caller between calls; maxSpeed limits how fast the value may move.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    /// Rounds to the nearest int, halves to even.
    static int RoundToInt(float f) { return ToIntClamped(std::nearbyint(static_cast<double>(f))); }
    static int FloorToInt(float f) { return ToIntClamped(std::floor(static_cast<double>(f))); }
    static int CeilToInt(float f) { return ToIntClamped(std::ceil(static_cast<double>(f))); }
    /// Truncates toward zero, clamped to the int range; NaN gives 0.
    static int ToIntClamped(double v) {
        if (std::isnan(v)) return 0;
        if (v >= 2147483647.0) return std::numeric_limits<int>::max();
        if (v <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }

    static constexpr bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    /// The power of two nearest to v (the larger one on a tie); 1 for v below 1, 2^30 at most.
    static constexpr int ClosestPowerOfTwo(int v) {
        if (v <= 1) return 1;
        if (v >= (1 << 30)) return 1 << 30;
        int lower = 1;
        while (lower * 2 <= v) lower *= 2;
        int upper = lower * 2;
        return v - lower < upper - v ? lower : upper;
    }

    /// Smooth, deterministic 2D gradient noise in [0, 1]; 0.5 at whole-number coordinates and for
    /// non-finite input.
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
