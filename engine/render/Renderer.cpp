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
    ownsFirstMaterial_ = false;
}

Material* Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) return nullptr;
    if (!ownsFirstMaterial_) {
        sharedMaterials[0] = std::make_shared<Material>(*sharedMaterials[0]);
        ownsFirstMaterial_ = true;
    }
    return sharedMaterials[0].get();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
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
