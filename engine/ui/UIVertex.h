// engine/ui/UIVertex.h
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// One vertex of a UI mesh: position, normal, tangent, 8-bit colour and four
/// four-component texture coordinates (the canvas passes uv1..uv3, normal and tangent to
/// the shaders only when its additional shader channels ask for them).
struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    /// The default vertex: at the origin, white, facing the viewer.
    static UIVertex simpleVert() { return {}; }
};

/// A graphic's built mesh, in the graphic's local space.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Triangles, three indices each.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine
