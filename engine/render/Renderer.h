// engine/render/Renderer.h
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Texture;
struct Vertex;

/// The world box around a local box carried through an affine matrix.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local);

/// Base of everything a camera draws: one material per sub-mesh slot and an optional
/// property block that overrides material values for this renderer only.
class Renderer : public Component {
    GP_OBJECT(Renderer, Component)
public:
    /// The shared materials, one per sub-mesh.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
    }
    void set_sharedMaterial(std::shared_ptr<Material> m);
    /// This renderer's own copy of its first material, made on first use.
    Material* material();
    /// This renderer's own copy of the material in a slot, made on first use; null for a
    /// slot it does not have or an empty one.
    Material* materialAt(int slot);

    /// Transparent queues sort by this first, then back to front.
    int sortingOrder = 0;

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// A block for one material slot only; it stands in for the renderer-wide block when
    /// that slot draws. False (nothing kept) for a slot the renderer does not have.
    bool SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    /// The block a slot draws with: its own, else the renderer-wide one; null when neither.
    const MaterialPropertyBlock* propertyBlockFor(int slot) const;
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.empty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    /// World-space bounds for culling.
    virtual Bounds bounds() const = 0;
    /// The mesh drawn and its matrix; null when there is nothing to draw.
    virtual Mesh* renderMesh() = 0;
    virtual Matrix4x4 renderMatrix() const;
    /// Renderers that can be merged with their neighbours (same material and texture) write
    /// their world-space geometry here instead of drawing their own mesh.
    virtual bool batchable() const { return false; }
    virtual Texture* batchTexture() const { return nullptr; }
    virtual void AppendBatchGeometry(std::vector<Vertex>& /*vertices*/,
                                     std::vector<std::uint32_t>& /*indices*/) const {}
    /// Called once a frame before culling, while a device exists (rebuild dynamic meshes).
    virtual void PrepareForRender() {}

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    MaterialPropertyBlock block_;
    std::vector<MaterialPropertyBlock> slotBlocks_;  ///< Per slot; empty entries are unset.
    std::vector<bool> ownsMaterial_;                 ///< Per slot: the copy is this renderer's.
};

}  // namespace engine
