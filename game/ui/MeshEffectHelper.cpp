// game/ui/MeshEffectHelper.cpp
#include "game/ui/MeshEffectHelper.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace game {

using engine::Vector3;

namespace {
// Directions no longer than this count as having no length, which keeps the divisions below away
// from zero.
constexpr float kMinLength = 0.00001f;

// z is left out, so a direction purely along z has length 0 and the point is not moved.
float PlanarLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

// Turning (x, y) a quarter counter-clockwise gives (-y, x). Dividing by the length makes distance
// independent of it: from (0, 0) with direction (0, 2) and distance 3 the result is (-3, 0). A
// negative distance moves to the right.
Vector3 MeshEffectHelper::CalculatePointLeft(const Vector3& origin, const Vector3& direction, float distance) {
    float d = PlanarLength(direction);
    if (d <= kMinLength) return origin;
    return origin + Vector3(-direction.y, direction.x, 0) / d * distance;
}

// The quarter turn goes clockwise here, so the same input gives (3, 0).
Vector3 MeshEffectHelper::CalculatePointRight(const Vector3& origin, const Vector3& direction, float distance) {
    float d = PlanarLength(direction);
    if (d <= kMinLength) return origin;
    return origin + Vector3(direction.y, -direction.x, 0) / d * distance;
}

engine::UIVertex MeshEffectHelper::CreateUIVertex(const engine::Vector2& position, const engine::Color& color,
                                                  const engine::Vector2& uv) {
    engine::UIVertex v = engine::UIVertex::simpleVert();
    v.position = {position.x, position.y, 0};
    v.color = engine::Color32(color);
    // Only v is flipped and clamped: 0.25 becomes 0.75, and -0.5 becomes 1. u passes through as
    // given, even outside 0..1.
    v.uv0 = {uv.x, engine::Mathf::Clamp01(1.0f - uv.y), 0, 0};
    return v;
}

void MeshEffectHelper::AddUIVertex(engine::VertexHelper& vh, const engine::Vector2& position,
                                   const engine::Color& color, const engine::Vector2& uv) {
    vh.AddVert(CreateUIVertex(position, color, uv));
}

// The point is turned as an offset from the pivot and then moved back: (2, 1) about (1, 1) by 90
// degrees has the offset (1, 0), which becomes (0, 1) and gives (1, 2). The point's z is kept.
Vector3 MeshEffectHelper::RotatePointAroundPivot(const Vector3& point, const Vector3& pivot, float angle) {
    float a = angle * engine::Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    Vector3 d = point - pivot;
    return pivot + Vector3(d.x * c - d.y * s, d.x * s + d.y * c, d.z);
}

}  // namespace game
