// engine/render/text/TextMesh.h
#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

class Font;
class SpriteAtlas;

/// A text in the scene, laid out in a rectangle of `rectSize` world units centred on its
/// object (x-y plane, facing -z). Glyphs draw with the font material (outline and underlay
/// are its properties: "_OutlineWidth", "_OutlineColor", "_UnderlayColor",
/// "_UnderlayOffsetX", "_UnderlayOffsetY", "_UnderlaySoftness"); inline sprites with a
/// sprite material over `spriteAsset`.
class TextMesh : public Renderer {
    GP_OBJECT(TextMesh, Renderer)
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    float fontSize = 1.0f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Vector2 rectSize{10, 2};
    bool enableWordWrapping = true;
    float lineSpacing = 1.0f;
    bool richText = true;
    std::shared_ptr<Font> font;  ///< Null: the default font.
    std::shared_ptr<SpriteAtlas> spriteAsset;

    /// The font material of this text (its own copy, for outline or underlay changes).
    Material* fontMaterial();
    /// Lays out again now (also done before rendering when something changed).
    void ForceMeshUpdate();
    const TextLayout& layout() const { return layout_; }
    /// The laid-out text's box in world space.
    Bounds textBounds() const;

    Bounds bounds() const override;
    Mesh* renderMesh() override { return &mesh_; }
    void PrepareForRender() override;
    void Awake() override;

private:
    Font* ResolvedFont();
    std::string text_;
    TextLayout layout_;
    Mesh mesh_;
    std::string builtText_;
    TextSettings builtSettings_;
    bool built_ = false;
};

}  // namespace engine
