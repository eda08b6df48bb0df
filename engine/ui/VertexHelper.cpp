// engine/ui/VertexHelper.cpp
#include "engine/ui/VertexHelper.h"

namespace engine {

// Both lists are emptied together, since an index left behind would point at whatever vertex next
// takes that position.
void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

// The negative test has to come before the cast to size_t, which would turn -1 into a huge
// position.
bool VertexHelper::PopulateUIVertex(UIVertex& out, int i) const {
    if (i < 0 || i >= currentVertCount()) return false;
    out = vertices_[static_cast<size_t>(i)];
    return true;
}

bool VertexHelper::SetUIVertex(const UIVertex& v, int i) {
    if (i < 0 || i >= currentVertCount()) return false;
    vertices_[static_cast<size_t>(i)] = v;
    return true;
}

// Fields without a parameter keep the UIVertex defaults, such as the normal (0, 0, -1).
void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

// Like the shorter overload, but uv2 and uv3 alone keep their defaults.
void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0,
                           const Vector4& uv1, const Vector3& normal, const Vector4& tangent) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    v.uv1 = uv1;
    v.normal = normal;
    v.tangent = tangent;
    vertices_.push_back(v);
}

// Adding all three indices at once keeps the list in groups of three, which FillMesh and
// GetUIVertexStream read from the front.
void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    // The count is taken before the vertices go in, so it is the position of quad[0]. With 4
    // vertices already present the triangles are (4, 5, 6) and (6, 7, 4).
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

// The indices must come as whole triangles, because the readers group the joined list by threes
// whatever call added them.
void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    int start = currentVertCount();
    vertices_.insert(vertices_.end(), verts.begin(), verts.end());
    for (int i : indices) indices_.push_back(start + i);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // A stream of 8 vertices gives 8 - 2 = 6, so two triangles are kept.
    size_t whole = stream.size() - stream.size() % 3;  // a trailing partial triangle is dropped
    int start = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.begin() + static_cast<long>(whole));
    for (size_t i = 0; i < whole; ++i) indices_.push_back(start + static_cast<int>(i));
}

// Shared vertices are copied out once per use: a quad of 4 vertices and 6 indices becomes 6
// vertices.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    int n = currentVertCount();
    // Written as t + 2 < size because size() - 2 would wrap around on an empty list.
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        int a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        out.push_back(vertices_[static_cast<size_t>(a)]);
        out.push_back(vertices_[static_cast<size_t>(b)]);
        out.push_back(vertices_[static_cast<size_t>(c)]);
    }
}

int VertexHelper::FillMesh(UIMesh& mesh) const {
    // All vertices are copied, even those no triangle uses, so the indices stay right without
    // renumbering.
    mesh.vertices.assign(vertices_.begin(), vertices_.end());
    mesh.indices.clear();
    int n = currentVertCount();
    int dropped = 0;
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        int a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        // The whole triangle goes if one corner is bad. Testing for negatives here also keeps the
        // casts to uint32_t below from turning -1 into 4294967295.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++dropped;
            continue;
        }
        mesh.indices.push_back(static_cast<std::uint32_t>(a));
        mesh.indices.push_back(static_cast<std::uint32_t>(b));
        mesh.indices.push_back(static_cast<std::uint32_t>(c));
    }
    return dropped;
}

}  // namespace engine
