/*
 * Takes the mesh and its world bounds from the MeshFilter on the same object, looked up afresh on
 * each call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

GP_REGISTER(MeshRenderer, "MeshRenderer", "Engine.MeshRenderer") {}

void MeshRenderer::Awake() {
    if (sharedMaterials.empty()) set_sharedMaterial(Material::Create("Lit/Diffuse"));
}

MeshFilter* MeshRenderer::filter() const {
    return GetComponent<MeshFilter>();
}

Mesh* MeshRenderer::renderMesh() {
    MeshFilter* f = filter();
    return f ? f->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = filter();
    // Without a mesh the bounds shrink to a point at the object's position, so callers still get a
    // place.
    if (!f || !f->sharedMesh) return Bounds(transform()->position(), Vector3::Zero());
    return TransformBounds(transform()->localToWorldMatrix(), f->sharedMesh->bounds());
}

}  // namespace engine
