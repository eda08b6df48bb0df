// game/foundation/MathTools.cpp
#include "game/foundation/MathTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {

using engine::Vector3;

// The input bounds may run downward: from 10 to 0, v = 2.5 gives t = -7.5 / -10 = 0.75.
float MathTools::Lerp(float input_min, float input_max, float output_min, float output_max, float v) {
    float t =
        input_min == input_max ? 0.0f : engine::Mathf::Clamp01((v - input_min) / (input_max - input_min));
    return output_min + (output_max - output_min) * t;
}

Vector3 MathTools::GetSplinePoint(std::span<const Vector3> points, const engine::Transform* transform,
                                  float t) {
    // Only the points in use are transformed, and before blending, so the curve is built in the
    // transform's target space.
    auto at = [&](size_t i) { return transform ? transform->TransformPoint(points[i]) : points[i]; };
    if (points.size() < 4) return points.empty() ? Vector3::Zero() : at(0);
    int n = static_cast<int>(points.size());
    float u = static_cast<float>(n - 3) * t;
    // n points make n - 3 segments. The clamp keeps t = 1 on the last of them: with 5 points u is
    // 2, i becomes 1 and s is 1, which yields points[3]. A t outside 0 to 1 is not clamped; it
    // extends the first or last segment.
    int i = std::clamp(engine::Mathf::FloorToInt(u), 0, n - 4);
    float s = u - static_cast<float>(i);
    Vector3 p0 = at(static_cast<size_t>(i)), p1 = at(static_cast<size_t>(i + 1)),
            p2 = at(static_cast<size_t>(i + 2)), p3 = at(static_cast<size_t>(i + 3));
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (s * s) +
                   (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * (s * s * s));
}

// Repeated interpolation: two points slide along the legs and a third slides between them. At t =
// 0.5 the weights are 0.25, 0.5 and 0.25, so the curve is pulled toward mid without reaching it.
Vector3 MathTools::GetBezierPoint(const Vector3& start, const Vector3& mid, const Vector3& end, float t) {
    t = engine::Mathf::Clamp01(t);
    return Vector3::Lerp(Vector3::Lerp(start, mid, t), Vector3::Lerp(mid, end, t), t);
}

Vector3 MathTools::GetBezierPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                  float t) {
    // Same scheme one level deeper: three lerps, then two, then one. Only p0 and p3 are sure to be
    // on the curve.
    t = engine::Mathf::Clamp01(t);
    Vector3 a = Vector3::Lerp(p0, p1, t), b = Vector3::Lerp(p1, p2, t), c = Vector3::Lerp(p2, p3, t);
    return Vector3::Lerp(Vector3::Lerp(a, b, t), Vector3::Lerp(b, c, t), t);
}

// Fills out with the four control points from i - 1 to i + 2. The points must not be empty; both
// branches index into them, and the caller checks this.
void MathTools::ComputeCatPoints(std::array<Vector3, 4>& out, std::span<const Vector3> points, int i,
                                 bool closed) {
    int n = static_cast<int>(points.size());
    auto get = [&](int k) -> Vector3 {
        // The % of a negative number is negative or zero in C++, hence the second wrap: k = -1
        // with n = 5 gives -1, then 4.
        if (closed) return points[static_cast<size_t>(((k % n) + n) % n)];
        // The missing neighbour is the second point mirrored through the first, which makes an
        // open curve start exactly on points[0]. With a single point it is that point again.
        if (k < 0) return 2.0f * points[0] - points[std::min<size_t>(1, points.size() - 1)];
        if (k >= n) {
            // Mirrored through the last point present.
            Vector3 last = points[static_cast<size_t>(n - 1)];
            Vector3 before = points[static_cast<size_t>(std::max(n - 2, 0))];
            return 2.0f * last - before;
        }
        return points[static_cast<size_t>(k)];
    };
    for (int k = 0; k < 4; ++k) out[static_cast<size_t>(k)] = get(i - 1 + k);
}

Vector3 MathTools::GetBSplinePoint(std::span<const Vector3> points, float percent, bool closed) {
    if (points.empty()) return Vector3::Zero();
    if (points.size() == 1) return points[0];
    int n = static_cast<int>(points.size());
    // An open curve has n - 1 segments, a closed one has n because it returns to the start. At
    // percent 1 the open case lands on segment n - 1 with t = 0, where the mirrored neighbour
    // makes the result the last point; the closed case wraps round to segment 0.
    float u = engine::Mathf::Clamp01(percent) * static_cast<float>(closed ? n : n - 1);
    int segment = engine::Mathf::FloorToInt(u);
    return GetBSplinePoint(points, u - static_cast<float>(segment), segment, closed);
}

Vector3 MathTools::GetBSplinePoint(std::span<const Vector3> points, float t, int segment, bool closed) {
    if (points.empty()) return Vector3::Zero();
    ComputeCatPoints(BSplineRef, points, segment, closed);
    t = engine::Mathf::Clamp01(t);
    const auto& [p0, p1, p2, p3] = BSplineRef;
    // Uniform cubic B-spline weights. At t = 0 the result is (p0 + 4 p1 + p2) / 6, so the curve
    // passes near its inner points rather than through them.
    return (p0 + 4.0f * p1 + p2) / 6.0f + t * (p2 - p0) / 2.0f + (t * t) * (p0 - 2.0f * p1 + p2) / 2.0f +
           (t * t * t) * (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) / 6.0f;
}

Vector3 MathTools::RandomInSphere(const Vector3& center, float radius) {
    Vector3 d = engine::Random::InsideUnitSphere();
    Vector3 unit = d.Magnitude() <= 1e-5f ? Vector3::Zero() : d.Normalized();
    return center + unit * radius;
}

Vector3 MathTools::RandomOnSphere(const Vector3& center, float radius) {
    Vector3 d = engine::Random::OnUnitSphere();
    Vector3 unit = d.Magnitude() <= 1e-5f ? Vector3::Zero() : d.Normalized();
    return center + unit * radius;
}

bool MathTools::isIntersectWithRect(const engine::Rect& rect, const Vector3& a, const Vector3& b,
                                    Vector3& point) {
    const Vector3 bl(rect.xMin(), rect.yMin(), 0), br(rect.xMax(), rect.yMin(), 0);
    const Vector3 tl(rect.xMin(), rect.yMax(), 0), tr(rect.xMax(), rect.yMax(), 0);
    const std::array<std::array<Vector3, 2>, 4> edges = {{{bl, br}, {bl, tl}, {br, tr}, {tl, tr}}};
    // The first edge hit in this order wins, which need not be the crossing nearest to a. A
    // segment wholly inside the rectangle meets no edge and gives false.
    for (const auto& [from, to] : edges)
        if (TryGetIntersectPoint(a, b, from, to, point)) return true;
    point = Vector3::Zero();
    return false;
}

bool MathTools::TryGetIntersectPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                     Vector3& point) {
    point = Vector3::Zero();
    const Vector3 ab = b - a, cd = d - c, ac = c - a;
    // This triple product is the volume spanned by the three vectors; it is zero when all four
    // points share a plane.
    if (std::fabs(Vector3::Dot(ac, Vector3::Cross(ab, cd))) > 1e-6f) return false;  // not in one plane
    const Vector3 n = Vector3::Cross(ab, cd);
    // A segment of zero length also ends here, which keeps the division below away from zero.
    if (n.SqrMagnitude() <= 1e-6f) return false;  // parallel
    // Bounding boxes are compared on each axis with strict signs, so segments that merely touch go
    // on to the next tests.
    for (int i = 0; i < 3; ++i)
        if (std::max(a[i], b[i]) < std::min(c[i], d[i]) || std::max(c[i], d[i]) < std::min(a[i], b[i]))
            return false;
    // Each segment's end points lie on both sides of (or on) the other's line.
    if (Vector3::Dot(Vector3::Cross(c - a, ab), Vector3::Cross(d - a, ab)) > 0) return false;
    if (Vector3::Dot(Vector3::Cross(a - c, cd), Vector3::Cross(b - c, cd)) > 0) return false;
    // Comes from a + ab * t = c + cd * u: crossing both sides with cd removes u. For
    // (0,0,0)-(2,0,0) and (1,-1,0)-(1,1,0), n is (0,0,4) and the other product (0,0,2), so t = 8 /
    // 16 = 0.5 and the point is (1,0,0).
    const float t = Vector3::Dot(Vector3::Cross(ac, cd), n) / n.SqrMagnitude();
    point = a + ab * t;
    return true;
}

int MathTools::GetIntersection(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                               Vector3& point) {
    float d1x = b.x - a.x, d1z = b.z - a.z, d2x = d.x - c.x, d2z = d.z - c.z;
    float denom = d1x * d2z - d1z * d2x;
    // On 0 the out parameter keeps its old value; with -1 it does receive the crossing of the
    // extended lines.
    if (denom == 0 || !std::isfinite(denom)) return 0;
    float s = ((c.x - a.x) * d2z - (c.z - a.z) * d2x) / denom;
    float u = ((c.x - a.x) * d1z - (c.z - a.z) * d1x) / denom;
    point = Vector3(a.x + s * d1x, 0, a.z + s * d1z);
    return s >= 0 && s <= 1 && u >= 0 && u <= 1 ? 1 : -1;
}

Vector3 MathTools::Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool MathTools::Equals(float a, float b) {
    // The tolerance is the smallest positive float, so this is practically exact equality and
    // absorbs no ordinary rounding error.
    return std::fabs(a - b) <= std::numeric_limits<float>::denorm_min();
}

float MathTools::PerlinNoiseRandom(float a, float b, float x, float y) {
    // Taking the minimum and the absolute difference makes the order of a and b irrelevant.
    return std::min(a, b) + std::fabs(a - b) * engine::Mathf::PerlinNoise(x, y);
}

float MathTools::Round(float f, int digits) {
    // Negative digits round left of the decimal point: -1 turns 27 into 30. A tie goes to the even
    // neighbour, so 0.125 at 2 digits gives 0.12.
    double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(f) * scale) / scale);
}

float MathTools::RoundSplit(float f, float w) {
    if (w == 0) return f;
    // With w = 4, 0.3 becomes 1.2, rounds to 1 and returns 0.25.
    return static_cast<float>(std::nearbyint(static_cast<double>(f) * w) / w);
}

float MathTools::LerpBySpeed(float a, float b, float speed) {
    if (a == b) return a;
    // The clamp prevents overshoot: with b = 10 and speed 3, a = 0 gives 3, while a = 9 gives 10.
    // A negative speed leaves a as it is. Equal values return earlier, as they would divide by
    // zero.
    return a + (b - a) * engine::Mathf::Clamp01(speed / std::fabs(b - a));
}

float MathTools::NextGaussian() {
    float u, v, s;
    // Draws points in a square until one falls inside the unit circle. Exactly 0 is refused too,
    // since the logarithm and the division below need s above zero.
    do {
        u = engine::Random::Range(-1.0f, 1.0f);
        v = engine::Random::Range(-1.0f, 1.0f);
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    return u * std::sqrt(-2.0f * std::log(s) / s);
}

float MathTools::NextGaussian(float mean, float deviation) {
    return NextGaussian() * deviation + mean;
}

float MathTools::NextGaussian(float mean, float deviation, float min, float max) {
    float x;
    // Redrawing keeps the bell shape inside the bounds, where clamping would pile values up at the
    // ends. The further the range lies from the mean, the more draws it takes; with min above max
    // the loop would not end.
    do {
        x = NextGaussian(mean, deviation);
    } while (x < min || x > max);
    return x;
}

}  // namespace game
