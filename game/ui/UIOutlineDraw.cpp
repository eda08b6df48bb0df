// game/ui/UIOutlineDraw.cpp
#include "game/ui/UIOutlineDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

using engine::Vector2;

// Widens a UI graphic's triangles so that a shader has room for an outline. Start installs the
// material and canvas channels, then calls _Refresh, which hands over colour and width and marks
// the mesh dirty. On a rebuild ModifyMesh unpacks the mesh into a triangle list, grows each
// triangle in place and writes the list back. A changed colour or width reaches the material only
// through _Refresh.
GP_REGISTER(UIOutlineDraw, "UIOutlineDraw", "Game.UI.UIOutlineDraw") {
    t.Field("OutlineColor", &UIOutlineDraw::OutlineColor);
    t.Field("OutlineWidth", &UIOutlineDraw::OutlineWidth);
}

float UIOutlineDraw::_Min(float a, float b, float c) { return std::min({a, b, c}); }
float UIOutlineDraw::_Max(float a, float b, float c) { return std::max({a, b, c}); }
Vector2 UIOutlineDraw::_Min(const Vector2& a, const Vector2& b, const Vector2& c) {
    return {_Min(a.x, b.x, c.x), _Min(a.y, b.y, c.y)};
}
Vector2 UIOutlineDraw::_Max(const Vector2& a, const Vector2& b, const Vector2& c) {
    return {_Max(a.x, b.x, c.x), _Max(a.y, b.y, c.y)};
}

void UIOutlineDraw::Start() {
    engine::Graphic* g = graphic();
    if (!g) return;
    g->set_material(engine::Material::Create("UI/UIOutlineEx"));
    if (engine::Canvas* canvas = g->canvas())
        canvas->additionalShaderChannels |= engine::ChannelTexCoord1 | engine::ChannelTexCoord2;
    _Refresh();
}

void UIOutlineDraw::_Refresh() {
    engine::Graphic* g = graphic();
    if (!g) return;
    if (const auto& material = g->material()) {
        material->SetColor("_OutlineColor", OutlineColor);
        material->SetInt("_OutlineWidth", OutlineWidth);
        g->SetMaterialDirty();
    }
    g->SetVerticesDirty();
}

void UIOutlineDraw::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    vh.GetUIVertexStream(m_VetexList);
    // The bound i + 2 < size skips an incomplete triple at the end and an empty list, so
    // GrowTriangle always gets three consecutive vertices.
    for (size_t i = 0; i + 2 < m_VetexList.size(); i += 3) GrowTriangle(&m_VetexList[i]);
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VetexList);
}

void UIOutlineDraw::GrowTriangle(engine::UIVertex* v) const {
    constexpr float kMinEdge = 0.00001f;
    auto pos = [&](int i) { return Vector2{v[i].position.x, v[i].position.y}; };
    auto uv = [&](int i) { return Vector2{v[i].uv0.x, v[i].uv0.y}; };
    const Vector2 p0 = pos(0), p1 = pos(1), p2 = pos(2);
    // This is the centre of the bounding box, not the centroid. For a triangle that is half of an
    // upright quad it is the quad's own centre, so both halves push a shared corner the same way
    // and stay joined.
    const Vector2 centre{(_Min(p0.x, p1.x, p2.x) + _Max(p0.x, p1.x, p2.x)) * 0.5f,
                         (_Min(p0.y, p1.y, p2.y) + _Max(p0.y, p1.y, p2.y)) * 0.5f};

    // Edge X runs the more horizontal way, edge Y the other.
    Vector2 edgeX = p1 - p0, edgeY = p2 - p1;
    Vector2 uvX = uv(1) - uv(0), uvY = uv(2) - uv(1);
    // Position and uv edges are swapped together, so each uv difference stays with its edge. For
    // (0,0), (0,10), (20,10) the first edge is vertical (0) and the second horizontal (1), so they
    // swap.
    if (!(std::abs(Vector2::Dot(edgeX.Normalized(), {1, 0})) > std::abs(Vector2::Dot(edgeY.Normalized(), {1, 0})))) {
        std::swap(edgeX, edgeY);
        std::swap(uvX, uvY);
    }
    const float lengthX = edgeX.Magnitude(), lengthY = edgeY.Magnitude();
    // The signs make the uv rates point along +x and +y whichever way an edge runs: edge (-20, 0)
    // with uv change (-1, 0) still gives +0.05 u per unit.
    const float s1 = Vector2::Dot(edgeX, {1, 0}) > 0 ? 1.0f : -1.0f;
    const float s2 = Vector2::Dot(edgeY, {0, 1}) > 0 ? 1.0f : -1.0f;
    // A degenerate edge (a zero-width quad of a fill at 0) has no uv per unit: it shifts none.
    const Vector2 uvPerX = lengthX > kMinEdge ? uvX / lengthX * s1 : Vector2{};
    const Vector2 uvPerY = lengthY > kMinEdge ? uvY / lengthY * s2 : Vector2{};

    // Read before the loop overwrites uv0; taken later, the bounds would include the margin.
    const Vector2 boundsMin = _Min(uv(0), uv(1), uv(2)), boundsMax = _Max(uv(0), uv(1), uv(2));
    const float w = static_cast<float>(OutlineWidth);
    for (int i = 0; i < 3; ++i) {
        engine::UIVertex& vert = v[i];
        // Vertices move by the width on both axes, away from the centre. With centre x 10 and
        // width 2, a vertex at x = 20 goes to 22, and at 0.05 u per unit its u goes from 1 to 1.1.
        const float dx = vert.position.x > centre.x ? w : -w;
        const float dy = vert.position.y > centre.y ? w : -w;
        vert.position.x += dx;
        vert.position.y += dy;
        const Vector2 shifted = Vector2{vert.uv0.x, vert.uv0.y} + uvPerX * dx + uvPerY * dy;
        vert.uv0 = {shifted.x, shifted.y, 0, 0};
        vert.uv1 = {boundsMin.x, boundsMin.y, 0, 0};
        vert.uv2 = {boundsMax.x, boundsMax.y, 0, 0};
    }
}

}  // namespace game
