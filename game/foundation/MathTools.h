// game/foundation/MathTools.h
#pragma once
#include <array>
#include <span>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace game {

/// Numeric helpers of the animation system and a few screens. Random draws use the
/// engine's shared generator.
class MathTools {
public:
    /// Scratch of the B-spline operations (shared, not re-entrant).
    static inline std::array<engine::Vector3, 4> BSplineRef{};

    /// The clamped range remap: output_min + (output_max - output_min) * clamp01((v -
    /// input_min) / (input_max - input_min)); output_min when the input bounds are equal.
    static float Lerp(float input_min, float input_max, float output_min, float output_max, float v);

    /// A point on the uniform Catmull-Rom curve through at least four points (t 0 gives the
    /// second point, t 1 the second-to-last), through the transform when one is given. Fewer
    /// points give the zero vector (or the only point).
    static engine::Vector3 GetSplinePoint(std::span<const engine::Vector3> points,
                                          const engine::Transform* transform, float t);
    static engine::Vector3 GetBezierPoint(const engine::Vector3& start, const engine::Vector3& mid,
                                          const engine::Vector3& end, float t);
    static engine::Vector3 GetBezierPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                          const engine::Vector3& p2, const engine::Vector3& p3, float t);
    static engine::Vector3 GetBSplinePoint(std::span<const engine::Vector3> points, float percent,
                                           bool closed);
    static engine::Vector3 GetBSplinePoint(std::span<const engine::Vector3> points, float t, int segment,
                                           bool closed);

    /// A point at exactly radius from center (center itself when the draw has no direction).
    static engine::Vector3 RandomInSphere(const engine::Vector3& center, float radius);
    static engine::Vector3 RandomOnSphere(const engine::Vector3& center, float radius);

    /// The segment a-b against the rectangle's edges (in the z = 0 plane) in the order bottom,
    /// left, right, top: true with the first crossing, else false with the zero point.
    static bool isIntersectWithRect(const engine::Rect& rect, const engine::Vector3& a,
                                    const engine::Vector3& b, engine::Vector3& point);

    /// Lines a-b and c-d in the x-z plane: 0 when parallel or degenerate; else the crossing and
    /// 1 when it lies on both segments, -1 otherwise.
    static int GetIntersection(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                               const engine::Vector3& d, engine::Vector3& point);

    static engine::Vector3 Reverse(const engine::Vector3& v) { return v - engine::Vector3::One(); }
    static engine::Vector3 Abs(const engine::Vector3& v);
    static bool Between(float v, float min, float max) { return min <= v && v <= max; }
    static bool Between(int v, int min, int max) { return min <= v && v <= max; }
    static bool Equals(float a, float b);
    static float PerlinNoiseRandom(float a, float b, float x, float y);
    /// Rounded to digits decimals, halves to even.
    static float Round(float f, int digits);
    static int Sign(float p) { return p > 0 ? 1 : (p < 0 ? -1 : 0); }
    /// Rounded to the nearest multiple of 1 / w, halves to even.
    static float RoundSplit(float f, float w);
    /// a moved toward b by at most speed.
    static float LerpBySpeed(float a, float b, float speed);
    /// A normal deviate (polar method).
    static float NextGaussian();
    static float NextGaussian(float mean, float deviation);
    /// Draws again until the value lies in [min, max] (min and max must leave room).
    static float NextGaussian(float mean, float deviation, float min, float max);

private:
    /// Segments a-b and c-d in 3D: false when they are not in one plane, parallel, apart by
    /// their bounding boxes or not straddling each other; else true with the crossing.
    static bool TryGetIntersectPoint(const engine::Vector3& a, const engine::Vector3& b,
                                     const engine::Vector3& c, const engine::Vector3& d,
                                     engine::Vector3& point);
    static void ComputeCatPoints(std::array<engine::Vector3, 4>& out, std::span<const engine::Vector3> points,
                                 int i, bool closed);
};

}  // namespace game
