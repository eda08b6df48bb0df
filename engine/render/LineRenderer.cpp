/*
 * Turns a list of points into a ribbon mesh with two vertices per point. The position setters only
 * mark the mesh dirty; PrepareForRender rebuilds it, so it has to run before the mesh is drawn.
 * World-space points are drawn with an identity matrix and local ones with the object's, and the
 * bounds go through that same matrix.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

GP_REGISTER(LineRenderer, "LineRenderer", "Engine.LineRenderer") {
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("positions", &LineRenderer::positions_);
}

void LineRenderer::Awake() {
    if (sharedMaterials.empty()) set_sharedMaterial(Material::Create("Lines/Default"));
    mesh_.dynamic = true;
}

void LineRenderer::set_positionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
    dirty_ = true;
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = p;
    dirty_ = true;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3::Zero();
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) {
    positions_ = points;
    dirty_ = true;
}

Matrix4x4 LineRenderer::renderMatrix() const {
    return useWorldSpace ? Matrix4x4::Identity() : transform()->localToWorldMatrix();
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3::Zero());
    Vector3 lo = positions_[0], hi = positions_[0];
    for (const auto& p : positions_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // Padded by half the larger width on all three axes, since the ribbon may widen in any
    // direction. Bounds are taken from the points, not the mesh, so they do not wait for a
    // rebuild.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    Bounds local;
    local.SetMinMax(lo - Vector3::One() * pad, hi + Vector3::One() * pad);
    return TransformBounds(renderMatrix(), local);
}

void LineRenderer::PrepareForRender() {
    // A world-space line widens in the transform's plane, so it follows the transform too.
    if (useWorldSpace && !(builtWith_ == transform()->localToWorldMatrix())) dirty_ = true;
    if (dirty_) Rebuild();
}

void LineRenderer::Rebuild() {
    dirty_ = false;
    builtWith_ = transform()->localToWorldMatrix();
    const size_t n = positions_.size();
    // Fewer than two points give no segment, so the mesh is emptied.
    mesh_.vertices.resize(n >= 2 ? n * 2 : 0);
    mesh_.uv.resize(mesh_.vertices.size());
    mesh_.colors.resize(mesh_.vertices.size());
    mesh_.normals.clear();
    std::vector<std::uint32_t> tris;
    if (n >= 2) {
        // Local points are turned by the render matrix later, so their plane normal is plain local
        // z; world points are not, so the transform's forward is used directly.
        Vector3 planeNormal = useWorldSpace ? transform()->forward() : Vector3::Forward();
        float total = 0;
        for (size_t i = 1; i < n; ++i) total += Vector3::Distance(positions_[i], positions_[i - 1]);
        float along = 0;
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) along += Vector3::Distance(positions_[i], positions_[i - 1]);
            // The direction at a joint averages its two segments, so corners stay joined.
            Vector3 in = i > 0 ? (positions_[i] - positions_[i - 1]).Normalized() : Vector3::Zero();
            Vector3 out = i + 1 < n ? (positions_[i + 1] - positions_[i]).Normalized() : Vector3::Zero();
            Vector3 dir = (in + out).Normalized();
            // Where the line doubles straight back, the two directions cancel; the outgoing one
            // then decides the side.
            if (dir.SqrMagnitude() == 0) dir = out.SqrMagnitude() > 0 ? out : in;
            Vector3 side = Vector3::Cross(dir, planeNormal).Normalized();
            // Width and colour follow distance, not point index. For (0,0,0), (1,0,0), (1,3,0) the
            // total is 4, so the middle point has t = 0.25; widths 0.1 to 0.5 give 0.2 there.
            float t = total > 0 ? along / total : 0;
            float half = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
            Color32 c(Color::Lerp(startColor, endColor, t));
            mesh_.vertices[i * 2] = positions_[i] - side * half;
            mesh_.vertices[i * 2 + 1] = positions_[i] + side * half;
            mesh_.uv[i * 2] = {t, 0};
            mesh_.uv[i * 2 + 1] = {t, 1};
            mesh_.colors[i * 2] = c;
            mesh_.colors[i * 2 + 1] = c;
            if (i + 1 < n) {
                // Vertices a and a + 1 are the two edges at this point, a + 2 and a + 3 those at
                // the next.
                auto a = static_cast<std::uint32_t>(i * 2);
                tris.insert(tris.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            }
        }
    }
    mesh_.SetTriangles(std::move(tris));
    mesh_.RecalculateBounds();
    mesh_.MarkChanged();
}

Mesh* LineRenderer::renderMesh() {
    return positions_.size() >= 2 ? &mesh_ : nullptr;
}

}  // namespace engine
