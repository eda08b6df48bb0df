// engine/render/SkinnedMeshRenderer.h
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws `sharedMesh` with its blend shapes applied: each shape's vertex (and normal) offsets
/// are added, scaled by the shape's weight / 100, on the CPU into a mesh of its own. With every
/// weight at 0 it draws the shared mesh as it is. There are no bones: the shapes are the only
/// deformation.
class SkinnedMeshRenderer : public Renderer {
    GP_OBJECT(SkinnedMeshRenderer, Renderer)
public:
    std::shared_ptr<Mesh> sharedMesh;

    /// The weight of a shape (0 for an index the mesh does not have).
    float GetBlendShapeWeight(int index) const;
    /// Sets a shape's weight, 0 to 100 (values beyond carry the offsets further); false, with
    /// nothing changed, for an index the mesh does not have.
    bool SetBlendShapeWeight(int index, float weight);
    /// The mesh as drawn now: the shared mesh with the weighted offsets added.
    void BakeMesh(Mesh& out) const;

    Bounds bounds() const override;
    Mesh* renderMesh() override;
    /// Bakes before culling, so the bounds are the drawn shape's.
    void PrepareForRender() override { (void)renderMesh(); }
    void Awake() override;

private:
    bool AnyWeight() const;
    std::vector<float> weights_;
    Mesh baked_;
    const Mesh* bakedFrom_ = nullptr;
    bool bakedDirty_ = true;
};

}  // namespace engine
