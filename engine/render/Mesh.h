// engine/render/Mesh.h
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Device.h"
#include "engine/resources/Asset.h"

namespace engine {

/// Triangles with per-vertex position, normal, texture coordinate and colour, split into
/// sub-meshes (one material slot each). Triangles wind clockwise seen from their front.
class Mesh : public Asset {
public:
    /// Loaded from content as "<path>.obj" (RenderContent).
    static constexpr std::string_view kAssetKind = "Mesh";

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  ///< Empty or one per vertex.
    std::vector<Vector2> uv;       ///< Empty or one per vertex.
    std::vector<Color32> colors;   ///< Empty (white) or one per vertex.

    /// A named set of per-vertex offsets that a SkinnedMeshRenderer adds, scaled by its
    /// weight from 0 (none) to 100 (all of it).
    struct BlendShape {
        std::string name;
        std::vector<Vector3> deltaVertices;  ///< One per vertex.
        std::vector<Vector3> deltaNormals;   ///< Empty or one per vertex.
    };
    std::vector<BlendShape> blendShapes;
    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    /// The index of the shape of that name; -1 when there is none.
    int GetBlendShapeIndex(std::string_view shapeName) const;
    /// Adds a shape; false (nothing added) when its name is taken or the offsets do not
    /// match the vertex count.
    bool AddBlendShapeFrame(std::string shapeName, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {});

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Replaces a sub-mesh's triangles (index triples); adds sub-meshes up to `subMesh`.
    /// Indices outside the vertex list are dropped with their triangle at upload.
    void SetTriangles(std::vector<std::uint32_t> triangles, int subMesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    /// Every sub-mesh's triangles, in order.
    std::vector<std::uint32_t> triangles() const;
    void Clear();

    /// Face normals averaged per vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    /// Call after changing the lists so the next draw uploads them.
    void MarkChanged() { dirty_ = true; }
    /// Hints that the mesh changes often (lines, text).
    bool dynamic = false;

    /// First index and count of a sub-mesh in the uploaded index buffer.
    struct Range {
        std::uint32_t first = 0, count = 0;
    };
    Range subMeshRange(int subMesh) const;
    /// The device mesh, uploading when needed; 0 without a device.
    MeshId NativeId();

    /// A 1 x 1 quad in the x-y plane facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad();
    /// A unit cube centred on the origin, four vertices a face.
    static std::shared_ptr<Mesh> Cube();
    /// Reads a Wavefront OBJ file (v, vt, vn, f with polygons fanned into triangles, "usemtl"
    /// starting a new sub-mesh); null and an error naming the file and line when it cannot.
    static std::shared_ptr<Mesh> LoadObj(const std::filesystem::path& path);
    static std::shared_ptr<Mesh> ParseObj(const std::string& text, const std::string& fileName,
                                          std::string& error);

    ~Mesh();

private:
    std::vector<std::vector<std::uint32_t>> subMeshes_;
    std::vector<Range> ranges_;
    Bounds bounds_;
    MeshId id_ = 0;
    unsigned generation_ = 0;
    bool dirty_ = true;
    std::vector<Vertex> uploadVertices_;
    std::vector<std::uint32_t> uploadIndices_;
};

}  // namespace engine
