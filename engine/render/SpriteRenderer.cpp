/*
 * Supplies a sprite's geometry either to a shared batch or as a mesh of its own. Both paths get
 * their quads from Sprite::AppendGeometry with the same colour, flips and slicing. The batch path
 * moves them to world space, while renderMesh leaves them in local space. Without a sprite neither
 * path yields geometry.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"

namespace engine {

GP_REGISTER(SpriteRenderer, "SpriteRenderer", "Engine.SpriteRenderer") {
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    t.Field("drawMode", &SpriteRenderer::drawMode);
    t.Field("size", &SpriteRenderer::size);
}

namespace {
// Exists for the side effect of its initialiser, which adds the field during static
// initialisation.
[[maybe_unused]] const bool kSpriteFieldAdded =
    SpriteReference::AddField<SpriteRenderer>("sprite", &SpriteRenderer::sprite);
}  // namespace

// Fills only an empty list, so materials assigned earlier are kept.
void SpriteRenderer::Awake() {
    if (sharedMaterials.empty()) set_sharedMaterial(Material::Create("Sprites/Default"));
}

Texture* SpriteRenderer::batchTexture() const {
    return sprite ? sprite->texture().get() : nullptr;
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform()->position(), Vector3::Zero());
    Vector2 s = drawMode == SpriteDrawMode::Sliced ? size : sprite->size();
    Vector2 p = sprite->pivot();
    // The centre is offset from the pivot: pivot (0, 0) and size 2x1 put it at (1, 0.5), and a
    // centred pivot gives zero.
    Bounds local(Vector3((0.5f - p.x) * s.x, (0.5f - p.y) * s.y, 0), Vector3(s.x, s.y, 0));
    return TransformBounds(transform()->localToWorldMatrix(), local);
}

void SpriteRenderer::AppendBatchGeometry(std::vector<Vertex>& vertices,
                                         std::vector<std::uint32_t>& indices) const {
    if (!sprite) return;
    // The vector may already hold other renderers' vertices, so only those from here on are
    // transformed.
    const size_t first = vertices.size();
    sprite->AppendGeometry(vertices, indices, Color32(color), drawMode == SpriteDrawMode::Sliced, size, flipX,
                           flipY);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (size_t i = first; i < vertices.size(); ++i)
        vertices[i].position = m.MultiplyPoint3x4(vertices[i].position);
}

// Rebuilds the mesh on each call. The pointer refers to a member, so it lasts no longer than the
// renderer and its contents change with the next call.
Mesh* SpriteRenderer::renderMesh() {
    if (!sprite) return nullptr;
    scratch_.clear();
    scratchIndices_.clear();
    sprite->AppendGeometry(scratch_, scratchIndices_, Color32(color), drawMode == SpriteDrawMode::Sliced,
                           size, flipX, flipY);
    mesh_.dynamic = true;
    mesh_.vertices.resize(scratch_.size());
    mesh_.uv.resize(scratch_.size());
    mesh_.colors.resize(scratch_.size());
    mesh_.normals.resize(scratch_.size());
    for (size_t i = 0; i < scratch_.size(); ++i) {
        mesh_.vertices[i] = scratch_[i].position;
        mesh_.uv[i] = scratch_[i].uv;
        mesh_.colors[i] = scratch_[i].color;
        mesh_.normals[i] = scratch_[i].normal;
    }
    mesh_.SetTriangles(scratchIndices_);
    mesh_.MarkChanged();
    return &mesh_;
}

}  // namespace engine
