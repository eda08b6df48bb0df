// engine/render/SpriteRenderer.h
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

/// Draws a sprite in its object's x-y plane, tinted by `color`. Sprites with the same
/// material and texture next to each other in the draw order go in one draw call.
class SpriteRenderer : public Renderer {
    GP_OBJECT(SpriteRenderer, Renderer)
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  ///< World size when sliced.

    Bounds bounds() const override;
    Mesh* renderMesh() override;
    bool batchable() const override { return sprite != nullptr && !HasPropertyBlock(); }
    Texture* batchTexture() const override;
    void AppendBatchGeometry(std::vector<Vertex>& vertices,
                             std::vector<std::uint32_t>& indices) const override;
    void Awake() override;

private:
    Mesh mesh_;  ///< Only for a renderer drawn alone (with a property block).
    std::vector<Vertex> scratch_;
    std::vector<std::uint32_t> scratchIndices_;
};

}  // namespace engine
