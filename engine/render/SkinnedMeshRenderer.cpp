// engine/render/SkinnedMeshRenderer.cpp
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"

namespace engine {

GP_REGISTER(SkinnedMeshRenderer, "SkinnedMeshRenderer", "Engine.SkinnedMeshRenderer") {
    t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
}

void SkinnedMeshRenderer::Awake() {
    // Runs only when no materials were given, so loaded ones are kept.
    if (sharedMaterials.empty()) set_sharedMaterial(Material::Create("Lit/Diffuse"));
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && static_cast<size_t>(index) < weights_.size() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

bool SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!sharedMesh || index < 0 || index >= sharedMesh->blendShapeCount()) return false;
    // Weights are allocated on the first set; until then the vector may be shorter than the shape
    // list, and missing entries read as 0.
    if (weights_.size() < sharedMesh->blendShapes.size()) weights_.resize(sharedMesh->blendShapes.size(), 0.0f);
    // Setting the same value again does not force a new bake.
    if (weights_[static_cast<size_t>(index)] != weight) {
        weights_[static_cast<size_t>(index)] = weight;
        bakedDirty_ = true;
    }
    return true;
}

bool SkinnedMeshRenderer::AnyWeight() const {
    for (float w : weights_)
        if (w != 0.0f) return true;
    return false;
}

// Starts from the undeformed source each time, so offsets do not pile up over repeated bakes.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!sharedMesh) {
        out.Clear();
        return;
    }
    const Mesh& src = *sharedMesh;
    out.vertices = src.vertices;
    out.normals = src.normals;
    out.uv = src.uv;
    out.colors = src.colors;
    // Triangles are set only where they differ, so baking again with the same topology leaves the
    // index lists untouched.
    for (int s = 0; s < src.subMeshCount(); ++s)
        if (out.GetTriangles(s) != src.GetTriangles(s)) out.SetTriangles(src.GetTriangles(s), s);
    // The counts can differ after sharedMesh is swapped for one with more or fewer shapes; only
    // indices present in both are applied.
    const size_t shapes = std::min(weights_.size(), src.blendShapes.size());
    for (size_t k = 0; k < shapes; ++k) {
        // Weights are percentages: at 50, an offset of (0, 2, 0) moves its vertex up by 1.
        const float w = weights_[k] / 100.0f;
        if (w == 0.0f) continue;
        const Mesh::BlendShape& shape = src.blendShapes[k];
        for (size_t i = 0; i < out.vertices.size() && i < shape.deltaVertices.size(); ++i)
            out.vertices[i] += shape.deltaVertices[i] * w;
        for (size_t i = 0; i < out.normals.size() && i < shape.deltaNormals.size(); ++i)
            out.normals[i] += shape.deltaNormals[i] * w;
    }
    // Adding offsets changes a normal's length, so unit length is restored once all shapes are in.
    for (auto& n : out.normals) n = n.Normalized();
    out.RecalculateBounds();
    out.MarkChanged();
}

Mesh* SkinnedMeshRenderer::renderMesh() {
    if (!sharedMesh) return nullptr;
    // With no weight set, the shared mesh itself is drawn and no bake is made. The dirty flag is
    // left as it is, so a pending change is still baked once a weight is non-zero.
    if (!AnyWeight()) return sharedMesh.get();
    if (bakedDirty_ || bakedFrom_ != sharedMesh.get()) {
        baked_.dynamic = true;
        BakeMesh(baked_);
        bakedFrom_ = sharedMesh.get();
        bakedDirty_ = false;
    }
    return &baked_;
}

Bounds SkinnedMeshRenderer::bounds() const {
    // Without a mesh, this is a box of zero size at the object's position.
    if (!sharedMesh) return Bounds(transform()->position(), Vector3::Zero());
    // Being const, this cannot bake, so it uses the baked box only while that bake is current and
    // falls back to the shared mesh's box otherwise. PrepareForRender brings the bake up to date
    // first.
    const Mesh& drawn = AnyWeight() && !bakedDirty_ && bakedFrom_ == sharedMesh.get() ? baked_ : *sharedMesh;
    return TransformBounds(transform()->localToWorldMatrix(), drawn.bounds());
}

}  // namespace engine
