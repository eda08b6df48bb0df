// engine/ui/Text.h
#pragma once
#include <memory>
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Font;
class SpriteAtlas;

/// A UI text: the renderer's text layout (font size in canvas units, alignment, wrapping
/// at spaces, line spacing, <color> and <size> tags) filled into the rect, drawn with the
/// font's signed-distance material. Inline <sprite name="..."> tags draw the sprites of
/// `spriteAsset` as the graphic's second mesh, over the atlas texture; without an asset,
/// or for a name it lacks, the tag stays as plain text.
class Text : public Graphic, public ILayoutElement {
    GP_OBJECT(Text, Graphic)

public:
    const std::string& text() const { return text_; }
    void set_text(const std::string& s);
    /// Null: the default font.
    const std::shared_ptr<Font>& font() const { return font_; }
    void set_font(std::shared_ptr<Font> f);
    float fontSize() const { return fontSize_; }
    void set_fontSize(float v);
    TextAlignment alignment() const { return alignment_; }
    void set_alignment(TextAlignment a);
    bool wrap() const { return wrap_; }
    void set_wrap(bool v);
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float v);
    bool richText() const { return richText_; }
    void set_richText(bool v);
    /// The atlas inline sprites come from; null: none.
    const std::shared_ptr<SpriteAtlas>& spriteAsset() const { return spriteAsset_; }
    void set_spriteAsset(std::shared_ptr<SpriteAtlas> atlas);

    /// This text's own copy of its font material, made on first use and kept as its
    /// material, for outline and underlay values; null without a font.
    Material* fontMaterial();
    /// The outline around the glyphs ("_OutlineWidth", 0 for none) and its colour
    /// ("_OutlineColor"), written into the text's own font material.
    float outlineWidth() const { return outlineWidth_; }
    void set_outlineWidth(float width);
    const Color& outlineColor() const { return outlineColor_; }
    void set_outlineColor(const Color& color);

    void Awake() override;
    Material* materialForRendering() const override;
    std::shared_ptr<Texture> mainTexture() const override;
    const UIMesh* secondaryMesh() const override { return &spriteMesh_; }
    std::shared_ptr<Texture> secondaryTexture() const override;
    /// The layout of the last rebuild.
    const TextLayout& layout() const { return layout_; }

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Font* ResolvedFont() const;
    void Changed();
    TextSettings Settings(const Rect& rect, bool wrap) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 32.0f;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    float outlineWidth_ = 0;
    Color outlineColor_ = Color::Black();
    Material* ownFontMaterial_ = nullptr;  ///< The copy fontMaterial made, while it is the material.
    void ApplyOutline();
    std::shared_ptr<SpriteAtlas> spriteAsset_;
    TextLayout layout_;
    UIMesh spriteMesh_;  ///< The inline sprites' quads of the last rebuild.
    mutable TextLayout measure_;
};

}  // namespace engine
