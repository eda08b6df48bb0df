// game/foundation/VectorExtensionMethodes.h
#pragma once
#include <cmath>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/foundation/StringExtents.h"

namespace game {

namespace VectorExtensionMethodes {

inline engine::Vector2 Abs(const engine::Vector2& v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
inline engine::Vector3 Abs(const engine::Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
// Divides component by component with no guard, so a zero in `d` gives infinity or NaN on that
// axis.
inline engine::Vector3 DividedBy(const engine::Vector3& v, const engine::Vector3& d) {
    return {v.x / d.x, v.y / d.y, v.z / d.z};
}
// The corner with the largest x and y, not a comparison of two values as in the overloads below.
inline engine::Vector2 Max(const engine::Rect& r) {
    return {r.xMax(), r.yMax()};
}
inline engine::Vector2 Max(const engine::Vector2& a, const engine::Vector2& b) {
    return engine::Vector2::Max(a, b);
}
inline engine::Vector3 Max(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Max(a, b);
}
// Component by component, neither dot nor cross product: (1, 2, 3) and (4, 5, 6) give (4, 10, 18).
inline engine::Vector3 Muti(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Scale(a, b);
}
/// (a.x - b.x, 0, a.z - b.z) normalised; zero when it has no length.
inline engine::Vector3 Normalized_XZ(const engine::Vector3& a, const engine::Vector3& b) {
    engine::Vector3 d(a.x - b.x, 0, a.z - b.z);
    // A length this small has no dependable direction and would mean dividing by almost nothing.
    // From b (0, 1, 0) to a (3, 9, 4) the height is dropped, the length is 5 and the result (0.6,
    // 0, 0.8).
    return d.Magnitude() <= 0.00001f ? engine::Vector3::Zero() : d.Normalized();
}
/// Where the ray from the rectangle's centre through the point leaves the rectangle; the
/// centre itself for the centre.
inline engine::Vector2 IntersectionWithRayFromCenter(const engine::Rect& r, const engine::Vector2& point) {
    engine::Vector2 c = r.center(), d = point - c;
    if (d.x == 0 && d.y == 0) return c;
    // tx and ty say how many times d fits before the ray meets a vertical or a horizontal side,
    // and the smaller one is met first. Infinity keeps an axis without movement from winning. For
    // a 4 by 2 rectangle centred on (0, 0) and the point (2, 4), tx is 1 and ty 0.25, so the ray
    // leaves at (0.5, 1).
    float tx = d.x == 0 ? INFINITY : r.width / 2 / std::fabs(d.x);
    float ty = d.y == 0 ? INFINITY : r.height / 2 / std::fabs(d.y);
    if (tx < ty) return {d.x > 0 ? r.xMax() : r.xMin(), c.y + d.y * tx};
    return {c.x + d.x * ty, d.y > 0 ? r.yMax() : r.yMin()};
}
inline std::string ToArrayString(const engine::Vector3& v, int n = 3) {
    return StringExtents::ToF(v.x, n) + "," + StringExtents::ToF(v.y, n) + "," + StringExtents::ToF(v.z, n);
}

}  // namespace VectorExtensionMethodes
}  // namespace game
