// engine/ui/VertexHelper.h
#pragma once
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

/// Builds a UI mesh: graphics fill it, mesh modifiers rewrite it. Vertices are added
/// one by one and joined by triangles, or passed as a triangle stream (every three
/// vertices one triangle). Its lists keep their capacity across rebuilds.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    /// Copies vertex `i` into `out`; false (and `out` untouched) when i is out of range.
    bool PopulateUIVertex(UIVertex& out, int i) const;
    /// Replaces vertex `i`; false when i is out of range.
    bool SetUIVertex(const UIVertex& v, int i);

    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
                 const Vector3& normal, const Vector4& tangent);
    /// Joins three vertices added before (or after: indices are checked when the mesh is filled).
    void AddTriangle(int a, int b, int c);
    /// Four vertices as two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex quad[4]);
    /// Vertices with their own triangle indices (relative to the first of them).
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    /// Every three vertices make a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    /// The mesh as a triangle stream (three vertices a triangle), into `out` (cleared first).
    void GetUIVertexStream(std::vector<UIVertex>& out) const;

    /// Writes the mesh; triangles that name a missing vertex are left out. Returns the
    /// number of triangles dropped that way.
    int FillMesh(UIMesh& mesh) const;

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
