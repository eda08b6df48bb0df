/*
 * Stands in for a graphics device by counting calls and copying what they carried. When pixel
 * counting is on, UpdateMesh keeps positions and indices, and Draw passes the command to
 * CoveredPixels, which projects, clips, culls and measures the triangles on the CPU. SetTarget
 * must come before the draws, since its size scales the result and its target is written into the
 * records.
 */
#include "engine/render/RecordingDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

/// Keeps the part of a clip-space polygon inside one plane dot(plane, p) >= 0.
void ClipPolygon(const std::vector<Vector4>& in, std::vector<Vector4>& out, const Vector4& plane) {
    // The two lists must be different objects, because this one is emptied while the other is
    // still being read.
    out.clear();
    auto side = [&](const Vector4& p) { return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w * p.w; };
    for (size_t i = 0; i < in.size(); ++i) {
        const Vector4& a = in[i];
        const Vector4& b = in[(i + 1) % in.size()];
        const float da = side(a), db = side(b);
        if (da >= 0) out.push_back(a);
        // The edge crosses the plane, so the crossing point is added. With distances 1 and -3, t =
        // 1 / (1 + 3) = 0.25, a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
        }
    }
}

}  // namespace

void RecordingDevice::UpdateMesh(MeshId mesh, const Vertex* vertices, int vertexCount, const std::uint32_t* indices,
                                 int indexCount, bool) {
    ++meshUploads;
    uploadedVertices += vertexCount;
    // Copied even when pixels are not counted; the shapes below are kept only for counting.
    lastVertices.assign(vertices, vertices + vertexCount);
    if (!countPixels) return;
    Shape& shape = shapes_[mesh];
    shape.positions.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) shape.positions[static_cast<size_t>(i)] = vertices[i].position;
    shape.indices.assign(indices, indices + indexCount);
}

double RecordingDevice::CoveredPixels(const DrawCommand& c) const {
    auto it = shapes_.find(c.mesh);
    if (it == shapes_.end() || c.instances || c.indirectArgs) return 0;  // instance data is not kept
    const Shape& shape = it->second;
    const Matrix4x4 mvp = c.viewProjection * c.objectToWorld;
    const float w = static_cast<float>(viewport_[2]), h = static_cast<float>(viewport_[3]);
    // The view volume: -w <= x, y, z <= w.
    static const Vector4 planes[6] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1},
                                      {0, -1, 0, 1}, {0, 0, 1, 1}, {0, 0, -1, 1}};
    std::vector<Vector4> poly, scratch;
    double total = 0;
    // The range is cut to the indices on hand, and the loop ignores an incomplete triple at its
    // end.
    const size_t end = std::min<size_t>(shape.indices.size(), static_cast<size_t>(c.firstIndex) + c.indexCount);
    for (size_t i = c.firstIndex; i + 2 < end; i += 3) {
        poly.clear();
        for (size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = shape.indices[i + k];
            if (v >= shape.positions.size()) return total;  // a bad index draws nothing further
            const Vector3& p = shape.positions[v];
            poly.push_back(mvp * Vector4(p.x, p.y, p.z, 1));
        }
        // Clipping happens before the division by w, so points behind the camera cannot fold back
        // onto the screen. Each plane can add corners, hence a polygon and not a triangle.
        for (const Vector4& plane : planes) {
            ClipPolygon(poly, scratch, plane);
            poly.swap(scratch);
            if (poly.size() < 3) break;
        }
        if (poly.size() < 3) continue;
        // Window coordinates, y up; twice the signed area (counter-clockwise positive).
        double area2 = 0;
        for (size_t k = 0; k < poly.size(); ++k) {
            const Vector4& a = poly[k];
            const Vector4& b = poly[(k + 1) % poly.size()];
            const double ax = (a.x / a.w * 0.5 + 0.5) * w, ay = (a.y / a.w * 0.5 + 0.5) * h;
            const double bx = (b.x / b.w * 0.5 + 0.5) * w, by = (b.y / b.w * 0.5 + 0.5) * h;
            // On a 100 x 100 viewport, the corners (0,0), (0,100), (100,0) sum to -10000:
            // clockwise, so a front face, covering 5000 pixels.
            area2 += ax * by - bx * ay;
        }
        // Front faces wind clockwise on screen, as the OpenGL device sets them.
        const bool front = area2 < 0;
        if ((c.state.cull == CullMode::Back && !front) || (c.state.cull == CullMode::Front && front)) continue;
        total += std::abs(area2) * 0.5;
    }
    // An instance count below 1 is treated as one. Instances are multiplied, not placed, as their
    // own transforms are not read here.
    return total * std::max(1, c.instanceCount);
}

void RecordingDevice::Draw(const DrawCommand& c) {
    ++drawCount;
    double pixels = 0;
    if (countPixels) {
        // CoveredPixels returns 0 for these draws, so this counter shows that the pixel total
        // leaves them out.
        if (c.instances || c.indirectArgs) ++uncountedDraws;
        pixels = CoveredPixels(c);
        pixelsShaded += pixels;
    }
    if (!keepRecords) return;
    DrawRecord r;
    r.shader = c.label ? c.label : "";
    r.pass = c.pass;
    r.target = target_;
    r.mesh = c.mesh;
    r.indexCount = c.indexCount;
    r.instanceCount = c.instanceCount;
    r.indirect = c.indirectArgs != 0;
    r.state = c.state;
    r.objectToWorld = c.objectToWorld;
    // Sheets are copied because callers reuse them: OutlinePass rewrites one material for each
    // draw, and a stored pointer would show only the last values.
    if (c.material) r.material = *c.material;
    if (c.block) r.block = *c.block;
    r.pixels = pixels;
    draws.push_back(std::move(r));
}

void RecordingDevice::ReadPixels(int, int, int width, int height, std::uint8_t* rgba) {
    // Nothing was rendered, so the caller's buffer is filled with zeros, four bytes a pixel. An
    // empty or negative size leaves it untouched.
    if (width > 0 && height > 0)
        std::memset(rgba, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

}  // namespace engine
