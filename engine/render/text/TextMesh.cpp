/*
 * Turns a text and its layout fields into a mesh of quads around the object's origin.
 * ForceMeshUpdate copies the fields into a TextSettings, runs the layout, fills one submesh for
 * glyphs and one for sprites, and remembers the text and settings it used. PrepareForRender
 * compares the current fields with that copy and rebuilds only on a difference, so plain field
 * writes need no notification. Both bounds methods take the text's extent from the last layout,
 * which trails a changed text until the next rebuild.
 */
#include "engine/render/text/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

namespace engine {

// Values written through this table bypass set_text; the comparison in PrepareForRender still
// notices them.
GP_REGISTER(TextMesh, "TextMesh", "Engine.TextMesh") {
    t.Field("text", &TextMesh::text_);
    t.Field("fontSize", &TextMesh::fontSize);
    t.Field("color", &TextMesh::color);
    t.Field("alignment", &TextMesh::alignment);
    t.Field("rectSize", &TextMesh::rectSize);
    t.Field("enableWordWrapping", &TextMesh::enableWordWrapping);
    t.Field("lineSpacing", &TextMesh::lineSpacing);
    t.Field("richText", &TextMesh::richText);
    t.Field("font", &TextMesh::font);
    t.Field("spriteAsset", &TextMesh::spriteAsset);
}

namespace {
// Skips rect.x and rect.y: the rects compared are centred, so their origin follows from width and
// height.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.spriteAsset == b.spriteAsset;
}
}  // namespace

void TextMesh::Awake() {
    mesh_.dynamic = true;
    // Slot 0 is the glyph material, matching submesh 0; materials already assigned are kept.
    if (sharedMaterials.empty()) {
        Font* f = ResolvedFont();
        if (f && f->material()) sharedMaterials.push_back(f->material());
    }
}

// Only stores the text, so several changes before a draw cost one layout.
void TextMesh::set_text(std::string text) {
    text_ = std::move(text);
}

Font* TextMesh::ResolvedFont() {
    // The default is written back to `font`, so PrepareForRender later compares the same pointer
    // that was built with instead of seeing null and rebuilding each time.
    if (!font) font = Font::Default();
    return font.get();
}

Material* TextMesh::fontMaterial() {
    return material();
}

void TextMesh::ForceMeshUpdate() {
    TextSettings s;
    s.font = ResolvedFont();
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    // Centred on the origin: a rectSize of (10, 2) spans x from -5 to 5 and y from -1 to 1.
    s.rect = Rect(-rectSize.x * 0.5f, -rectSize.y * 0.5f, rectSize.x, rectSize.y);
    s.wrap = enableWordWrapping;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.spriteAsset = spriteAsset.get();
    layout_.Build(text_, s);
    builtText_ = text_;
    builtSettings_ = s;
    built_ = true;

    mesh_.Clear();
    std::vector<std::uint32_t> glyphs, sprites;
    for (const TextQuad& q : layout_.quads()) {
        // Index of this quad's first corner: the third quad has base 8 and the triangles 8, 9, 10
        // and 8, 10, 11.
        auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        // Corners run bottom left, top left, top right, bottom right; the uv block must keep the
        // same order.
        mesh_.vertices.insert(mesh_.vertices.end(), {{q.rect.xMin(), q.rect.yMin(), 0},
                                                     {q.rect.xMin(), q.rect.yMax(), 0},
                                                     {q.rect.xMax(), q.rect.yMax(), 0},
                                                     {q.rect.xMax(), q.rect.yMin(), 0}});
        mesh_.uv.insert(mesh_.uv.end(), {{q.uv.xMin(), q.uv.yMin()},
                                         {q.uv.xMin(), q.uv.yMax()},
                                         {q.uv.xMax(), q.uv.yMax()},
                                         {q.uv.xMax(), q.uv.yMin()}});
        mesh_.colors.insert(mesh_.colors.end(), 4, q.color);
        // Both kinds share one vertex array; only the index lists are split, so that each submesh
        // can have its own material.
        auto& list = q.sprite ? sprites : glyphs;
        list.insert(list.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_.SetTriangles(std::move(glyphs), 0);
    mesh_.SetTriangles(std::move(sprites), 1);
    mesh_.RecalculateBounds();
    mesh_.MarkChanged();

    // Inline sprites draw with a second material over the sprite asset's texture.
    if (spriteAsset && spriteAsset->texture()) {
        if (sharedMaterials.size() < 2) sharedMaterials.resize(2);
        // The material survives rebuilds while the texture stays the same, and is replaced only
        // when the slot is empty or the texture differs.
        if (!sharedMaterials[1] || sharedMaterials[1]->mainTexture() != spriteAsset->texture().get()) {
            sharedMaterials[1] = Material::Create("Sprites/Default");
            if (sharedMaterials[1]) sharedMaterials[1]->set_mainTexture(spriteAsset->texture());
        }
    } else if (sharedMaterials.size() > 1) {
        sharedMaterials.resize(1);
    }
}

void TextMesh::PrepareForRender() {
    TextSettings s = builtSettings_;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.rect = Rect(-rectSize.x * 0.5f, -rectSize.y * 0.5f, rectSize.x, rectSize.y);
    s.wrap = enableWordWrapping;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.spriteAsset = spriteAsset.get();
    s.font = font.get();
    // `built_` covers the first call, where an empty text would already equal the empty
    // `builtText_`.
    if (!built_ || builtText_ != text_ || !SameSettings(s, builtSettings_)) ForceMeshUpdate();
}

Bounds TextMesh::textBounds() const {
    const Rect& r = layout_.bounds();
    return TransformBounds(transform()->localToWorldMatrix(),
                           Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0)));
}

Bounds TextMesh::bounds() const {
    // Text may overflow its rectangle (no wrapping, or a word wider than it).
    const Rect& t = layout_.bounds();
    // Union of the rectangle and the laid-out box: with a width of 10 and text reaching x = 7, the
    // result spans -5 to 7.
    Rect r = Rect::MinMaxRect(std::min(-rectSize.x * 0.5f, t.xMin()), std::min(-rectSize.y * 0.5f, t.yMin()),
                              std::max(rectSize.x * 0.5f, t.xMax()), std::max(rectSize.y * 0.5f, t.yMax()));
    return TransformBounds(transform()->localToWorldMatrix(),
                           Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0)));
}

}  // namespace engine
