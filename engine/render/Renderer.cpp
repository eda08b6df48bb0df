/*
 * Holds what renderers have in common: registering with the current render system while enabled,
 * choosing the material and property block for each slot, and carrying bounds into world space.
 * Shared materials are copied lazily, when materialAt is first asked for a slot, so changing the
 * returned copy leaves other users of the original alone.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderSystem.h"

namespace engine {

GP_REGISTER(Renderer, "Renderer", "Engine.Renderer") {
    t.Field("sharedMaterials", &Renderer::sharedMaterials);
    t.Field("sortingOrder", &Renderer::sortingOrder);
}

// Takes absolute values of the matrix's 3x3 part, so the box still encloses the turned one. With a
// 90 degree turn about z, extents (2, 1, 0) become (1, 2, 0): the -1 in the first row counts as 1.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
    const Vector3 e = local.extents;
    Bounds b;
    b.center = m.MultiplyPoint3x4(local.center);
    b.extents = {std::fabs(m(0, 0)) * e.x + std::fabs(m(0, 1)) * e.y + std::fabs(m(0, 2)) * e.z,
                 std::fabs(m(1, 0)) * e.x + std::fabs(m(1, 1)) * e.y + std::fabs(m(1, 2)) * e.z,
                 std::fabs(m(2, 0)) * e.x + std::fabs(m(2, 1)) * e.y + std::fabs(m(2, 2)) * e.z};
    return b;
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    // The new material is shared again, so the next material() call must copy it instead of
    // editing it in place.
    if (!ownsMaterial_.empty()) ownsMaterial_[0] = false;
}

Material* Renderer::material() {
    return materialAt(0);
}

Material* Renderer::materialAt(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= sharedMaterials.size()) return nullptr;
    const auto i = static_cast<size_t>(slot);
    if (!sharedMaterials[i]) return nullptr;
    // Slots added since the last call start out as not owned.
    if (ownsMaterial_.size() <= i) ownsMaterial_.resize(sharedMaterials.size(), false);
    if (!ownsMaterial_[i]) {
        // The copy replaces the shared pointer in the slot, so drawing uses it too, and pointers
        // from later calls stay the same while the slot is owned.
        sharedMaterials[i] = std::make_shared<Material>(*sharedMaterials[i]);
        ownsMaterial_[i] = true;
    }
    return sharedMaterials[i].get();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

bool Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= sharedMaterials.size()) return false;
    // Growing fills the other slots with empty blocks, which propertyBlockFor treats as unset.
    if (slotBlocks_.size() < sharedMaterials.size()) slotBlocks_.resize(sharedMaterials.size());
    slotBlocks_[static_cast<size_t>(materialIndex)] = block;
    return true;
}

const MaterialPropertyBlock* Renderer::propertyBlockFor(int slot) const {
    // An empty slot block falls through to the renderer-wide one, so setting an empty block on a
    // slot undoes its override. The two blocks are never merged.
    if (slot >= 0 && static_cast<size_t>(slot) < slotBlocks_.size() && !slotBlocks_[static_cast<size_t>(slot)].empty())
        return &slotBlocks_[static_cast<size_t>(slot)];
    return block_.empty() ? nullptr : &block_;
}

Matrix4x4 Renderer::renderMatrix() const {
    return transform()->localToWorldMatrix();
}

void Renderer::OnEnable() {
    if (RenderSystem* s = RenderSystem::Current()) s->AddRenderer(this);
}

void Renderer::OnDisable() {
    if (RenderSystem* s = RenderSystem::Current()) s->RemoveRenderer(this);
}

}  // namespace engine
