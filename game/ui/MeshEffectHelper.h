// game/ui/MeshEffectHelper.h
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace game {

/// Vertex functions shared by the trails and the rounded clip.
struct MeshEffectHelper {
    /// `origin` moved `distance` to the left of `direction` (x and y only); the origin
    /// itself when the direction has no length.
    static engine::Vector3 CalculatePointLeft(const engine::Vector3& origin, const engine::Vector3& direction,
                                              float distance);
    /// The mirror of CalculatePointLeft: to the right of `direction`.
    static engine::Vector3 CalculatePointRight(const engine::Vector3& origin, const engine::Vector3& direction,
                                               float distance);
    /// A default vertex at (x, y, 0) in the colour's 8-bit channels, with the first texture
    /// coordinate (u, clamp01(1 - v)): v counts from the top of the texture.
    static engine::UIVertex CreateUIVertex(const engine::Vector2& position, const engine::Color& color,
                                           const engine::Vector2& uv);
    static void AddUIVertex(engine::VertexHelper& vh, const engine::Vector2& position, const engine::Color& color,
                            const engine::Vector2& uv);
    /// `point` turned counter-clockwise about `pivot` by `angle` degrees, in the x-y plane.
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                  float angle);
};

}  // namespace game
