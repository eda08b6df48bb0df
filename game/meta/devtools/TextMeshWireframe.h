// game/meta/devtools/TextMeshWireframe.h
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Device.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace game {

/// Draws, after every camera, the triangle edges of the registered texts' meshes in red, and
/// for the text chosen by DrawUIId its triangles' UV edges in green: the text checks of the
/// test scene.
class TextMeshWireframe : public engine::Component {
    GP_OBJECT(TextMeshWireframe, engine::Component)

public:
    static constexpr float kLinePixels = 1.5f;  ///< How thick an edge is drawn.

    /// The one standing; set when it is created.
    static inline engine::Ref<TextMeshWireframe> I;

    std::shared_ptr<engine::Material> mat;  ///< The line material, made on first use.
    std::vector<engine::Ref<engine::Text>> texts;
    int DrawUIId = -1;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void AddText(engine::Text* text);
    /// Adds the edges of one text (and its UV edges when index is DrawUIId) to this frame's lines.
    void DrawText(const engine::Text& text, int index);

    /// This frame's lines as quads in screen-normalised coordinates (0..1 across the
    /// screen), rebuilt by Render; for tests.
    const std::vector<engine::Vertex>& lineVertices() const { return vertices_; }
    /// Builds the lines and draws them (the post-camera pass).
    void Render();

private:
    void AddLine(engine::Vector2 a, engine::Vector2 b, engine::Color32 color, engine::Vector2 pixel);
    engine::Material* LineMaterial();

    int pass_ = 0;
    std::vector<engine::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    engine::MeshId mesh_ = 0;
    unsigned generation_ = 0;
};

}  // namespace game
