/*
 * Builds a flat rounded rectangle as a triangle fan around a centre vertex at index 0. Rebuild
 * makes sure the filter holds a mesh owned by this object, then CreateRoundedRectMesh fills the
 * working arrays and copies them into it. AddCorner and UvOf depend on state set earlier in that
 * method: the half sizes and the centre vertex. Corners have to be added in sequence, because the
 * edge triangles are worked out from consecutive vertex indices.
 */
#include "game/gameplay/RoundedRectMesh.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace game {

GP_REGISTER(RoundedRectMesh, "RoundedRectMesh", "RoundedRectMesh") {
    t.Field("width", &RoundedRectMesh::width);
    t.Field("height", &RoundedRectMesh::height);
    t.Field("cornerSegments", &RoundedRectMesh::cornerSegments);
    t.Field("TopLeftRadius", &RoundedRectMesh::TopLeftRadius);
    t.Field("TopRightRadius", &RoundedRectMesh::TopRightRadius);
    t.Field("BottomLeftRadius", &RoundedRectMesh::BottomLeftRadius);
    t.Field("BottomRightRadius", &RoundedRectMesh::BottomRightRadius);
    t.Field("AutoInit", &RoundedRectMesh::AutoInit);
    t.Field("meshFilter", &RoundedRectMesh::meshFilter);
}

void RoundedRectMesh::Start() {
    if (AutoInit) Rebuild();
}

void RoundedRectMesh::Rebuild() {
    if (!meshFilter) meshFilter = gameObject()->GetComponent<engine::MeshFilter>();
    engine::MeshFilter* filter = meshFilter.get();
    if (!filter) return;
    // A mesh of its own: the filter may still share a content mesh with other objects.
    if (!own_ || filter->sharedMesh != own_) {
        // Also reached when another mesh was put into the filter since the last build; otherwise
        // the owned mesh is refilled in place.
        own_ = std::make_shared<engine::Mesh>();
        own_->name = "RoundedRect";
        filter->sharedMesh = own_;
    }
    CreateRoundedRectMesh(*own_);
}

void RoundedRectMesh::Rebuild(float w, float h, int segments, float topLeft, float topRight, float bottomLeft,
                              float bottomRight) {
    width = w;
    height = h;
    if (segments >= 0) cornerSegments = segments;
    if (topLeft >= 0) TopLeftRadius = topLeft;
    if (topRight >= 0) TopRightRadius = topRight;
    if (bottomLeft >= 0) BottomLeftRadius = bottomLeft;
    if (bottomRight >= 0) BottomRightRadius = bottomRight;
    Rebuild();
}

// Shifts centred coordinates to 0..1: with width 4, x = -2 gives 0 and x = 1 gives 0.75. A zero
// size gives 0 rather than a division by zero.
engine::Vector2 RoundedRectMesh::UvOf(float x, float z) const {
    return {width != 0 ? engine::Mathf::Clamp01((x + halfWidth) / width) : 0.0f,
            height != 0 ? engine::Mathf::Clamp01((z + halfHeight) / height) : 0.0f};
}

int RoundedRectMesh::AddCorner(const engine::Vector2& centre, float radius, float startAngle) {
    // A single point needs no fan triangles of its own; the edge triangles on either side meet at
    // it. With radius 0, `centre` is the rectangle's corner itself.
    if (radius <= 0 || cornerSegments <= 0) {
        vertices_.push_back({centre.x, 0, centre.y});
        uv_.push_back(UvOf(centre.x, centre.y));
        return static_cast<int>(vertices_.size()) - 1;
    }
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const float step = 90.0f / static_cast<float>(cornerSegments);
    // The inclusive end closes the quarter circle: 8 segments give steps of 11.25 degrees, 9
    // vertices and 8 triangles.
    for (int k = 0; k <= cornerSegments; ++k) {
        const float a = (startAngle + step * static_cast<float>(k)) * std::numbers::pi_v<float> / 180.0f;
        const float x = centre.x + std::cos(a) * radius, z = centre.y + std::sin(a) * radius;
        vertices_.push_back({x, 0, z});
        uv_.push_back(UvOf(x, z));
    }
    const auto last = static_cast<std::uint32_t>(vertices_.size()) - 1;
    // Clockwise seen from above, as the content's flat meshes face up.
    for (std::uint32_t v = first; v < last; ++v) triangles_.insert(triangles_.end(), {0u, v + 1, v});
    return static_cast<int>(last);
}

void RoundedRectMesh::CreateRoundedRectMesh(engine::Mesh& mesh) {
    mesh.Clear();
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    halfWidth = width / 2;
    halfHeight = height / 2;
    // Has to be the first vertex, as every triangle refers to it as index 0.
    vertices_.push_back({0, 0, 0});
    uv_.push_back({0.5f, 0.5f});

    const float bl = BottomLeftRadius, br = BottomRightRadius, tr = TopRightRadius, tl = TopLeftRadius;
    const int firstBl = static_cast<int>(vertices_.size());
    // Angles grow from +x towards +z, so this arc runs from the left edge to the bottom edge. With
    // width 4, height 2 and radius 0.3 it is centred on (-1.7, -0.7) and goes from (-2, -0.7) to
    // (-1.7, -1).
    const int lastBl = AddCorner({bl - halfWidth, bl - halfHeight}, bl, 180);
    const int firstBr = lastBl + 1;
    const int lastBr = AddCorner({halfWidth - br, br - halfHeight}, br, 270);
    const int firstTr = lastBr + 1;
    const int lastTr = AddCorner({halfWidth - tr, halfHeight - tr}, tr, 0);
    const int firstTl = lastTr + 1;
    const int lastTl = AddCorner({tl - halfWidth, halfHeight - tl}, tl, 90);
    auto edge = [&](int a, int b) {
        triangles_.insert(triangles_.end(), {0u, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)});
    };
    // Each edge names the later corner's first vertex, then the earlier corner's last, which
    // matches the winding of the arcs. With 8 segments and all corners rounded, this wraps round
    // as (0, 1, 36) and the next is (0, 10, 9).
    edge(firstBl, lastTl);
    edge(firstBr, lastBl);
    edge(firstTr, lastBr);
    edge(firstTl, lastTr);

    mesh.vertices = vertices_;
    mesh.uv = uv_;
    mesh.SetTriangles(triangles_);
    // Normals and bounds are derived from the geometry, so they come after the vertices and
    // triangles are in place.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

}  // namespace game
