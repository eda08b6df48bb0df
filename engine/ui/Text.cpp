// engine/ui/Text.cpp
#include "engine/ui/Text.h"

#include <cmath>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/text/Font.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Lays out a string with a font and turns the resulting quads into two meshes, one for glyphs and
// one for inline sprites. Setters skip equal values and otherwise mark what must be redone:
// vertices, material or the surrounding layout. OnPopulateMesh later rebuilds both meshes, while
// the preferred sizes are measured separately on demand. The registered fields write the members
// directly, without the setters.
GP_REGISTER(Text, "Text", "Engine.UI.Text") {
    t.Field("text", &Text::text_);
    t.Field("font", &Text::font_);  // a content path ("Fonts/DejaVuSans"); null: the default font
    t.Field("fontSize", &Text::fontSize_);
    t.Field("alignment", &Text::alignment_);
    t.Field("wrap", &Text::wrap_);
    t.Field("lineSpacing", &Text::lineSpacing_);
    t.Field("richText", &Text::richText_);
    t.Field("outlineWidth", &Text::outlineWidth_);
    t.Field("outlineColor", &Text::outlineColor_);
    t.Field("spriteAsset", &Text::spriteAsset_);  // an atlas's content path ("Texture/TextSprites")
}

// For changes that can alter the preferred size: besides redrawing this text, the layout around it
// has to be worked out again.
void Text::Changed() {
    SetVerticesDirty();
    if (rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::set_text(const std::string& s) {
    if (s == text_) return;
    text_ = s;
    Changed();
}

void Text::set_font(std::shared_ptr<Font> f) {
    if (f == font_) return;
    font_ = std::move(f);
    // The font supplies the atlas texture and the fallback material, so new vertices alone would
    // not be enough.
    SetMaterialDirty();
    Changed();
}

void Text::set_fontSize(float v) {
    // Replacing NaN before the comparison matters: NaN equals nothing, so each call would
    // otherwise count as a change.
    if (!std::isfinite(v) || v < 0) v = 0;
    if (v == fontSize_) return;
    fontSize_ = v;
    Changed();
}

void Text::set_alignment(TextAlignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    // Alignment marks the vertices but not the surrounding layout, unlike the setters that go
    // through Changed.
    SetVerticesDirty();
}

void Text::set_wrap(bool v) {
    if (v == wrap_) return;
    wrap_ = v;
    Changed();
}

void Text::set_lineSpacing(float v) {
    if (v == lineSpacing_) return;
    lineSpacing_ = v;
    Changed();
}

void Text::set_richText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    Changed();
}

void Text::set_spriteAsset(std::shared_ptr<SpriteAtlas> atlas) {
    if (atlas == spriteAsset_) return;
    spriteAsset_ = std::move(atlas);
    Changed();
}

std::shared_ptr<Texture> Text::secondaryTexture() const {
    return spriteAsset_ ? spriteAsset_->texture() : nullptr;
}

Font* Text::ResolvedFont() const {
    if (font_) return font_.get();
    // The default font is fetched once, on first need, and the static pointer keeps it alive for
    // all texts that have no font of their own.
    static std::shared_ptr<Font> fallback = Font::Default();
    return fallback.get();
}

Material* Text::fontMaterial() {
    // ownFontMaterial_ does not own the copy; the graphic's material does. The pointer is returned
    // only while it is still the current material. If another material was set since, a new copy
    // of the font's material replaces that one.
    if (ownFontMaterial_ && material().get() == ownFontMaterial_) return ownFontMaterial_;
    Font* f = ResolvedFont();
    if (!f || !f->material()) return nullptr;
    // The font's material is shared by the texts using that font, so outline values go into a copy
    // and do not show up on the others.
    auto copy = std::make_shared<Material>(*f->material());
    ownFontMaterial_ = copy.get();
    set_material(std::move(copy));
    return ownFontMaterial_;
}

void Text::set_outlineWidth(float width) {
    outlineWidth_ = width;
    ApplyOutline();
}

void Text::set_outlineColor(const Color& color) {
    outlineColor_ = color;
    ApplyOutline();
}

void Text::ApplyOutline() {
    // Without a font material nothing is written, but the outline members keep their values for a
    // later call.
    Material* m = fontMaterial();
    if (!m) return;
    m->SetFloat("_OutlineWidth", outlineWidth_);
    m->SetColor("_OutlineColor", outlineColor_);
    SetMaterialDirty();
}

void Text::Awake() {
    Graphic::Awake();
    // Loading fills the outline members without touching a material. Texts with no outline skip
    // this and go on sharing the font's material.
    if (outlineWidth_ > 0) ApplyOutline();  // set in content
}

Material* Text::materialForRendering() const {
    // A material set on the graphic, including the copy from fontMaterial, wins over the font's
    // shared one.
    if (Material* m = Graphic::materialForRendering()) return m;
    Font* f = ResolvedFont();
    return f ? f->material().get() : nullptr;
}

std::shared_ptr<Texture> Text::mainTexture() const {
    Font* f = ResolvedFont();
    return f ? f->atlas() : nullptr;
}

TextSettings Text::Settings(const Rect& rect, bool wrap) const {
    TextSettings s;
    // The settings carry raw pointers to the font and sprite atlas, so they must not outlive this
    // text's hold on them.
    s.font = ResolvedFont();
    s.fontSize = fontSize_;
    s.color = color();
    s.alignment = alignment_;
    s.rect = rect;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.spriteAsset = spriteAsset_.get();
    return s;
}

float Text::preferredWidth() const {
    if (!ResolvedFont()) return 0;
    // Measured without wrapping in a practically unlimited rect, so the width is that of the
    // unbroken lines. measure_ is separate from layout_, so measuring leaves the result of the
    // last rebuild intact.
    measure_.Build(text_, Settings({0, 0, 1e6f, 1e6f}, false));
    return measure_.preferredWidth();
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    if (!ResolvedFont() || !rt) return 0;
    Rect r = rt->rect();
    // The height depends on the rect's current width, so a wrapped text must have its width
    // settled before this is asked.
    measure_.Build(text_, Settings({0, 0, r.width, 1e6f}, wrap_));
    return measure_.preferredHeight();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Both meshes are cleared before the early return, so emptying the text also removes its old
    // glyphs and sprites.
    vh.Clear();
    spriteMesh_.Clear();
    if (!ResolvedFont() || text_.empty()) return;
    layout_.Build(text_, Settings(GetPixelAdjustedRect(), wrap_));
    for (const TextQuad& q : layout_.quads()) {
        // The corners run bottom left, top left, top right, bottom right, and the positions below
        // use the same order.
        Vector4 u0{q.uv.xMin(), q.uv.yMin(), 0, 0}, u1{q.uv.xMin(), q.uv.yMax(), 0, 0},
            u2{q.uv.xMax(), q.uv.yMax(), 0, 0}, u3{q.uv.xMax(), q.uv.yMin(), 0, 0};
        if (q.sprite) {
            // Indices count within the sprite mesh, apart from the glyph vertices, and base is
            // read before the four corners are added. The second sprite has base 4 and the indices
            // 4, 5, 6, 6, 7, 4.
            auto base = static_cast<std::uint32_t>(spriteMesh_.vertices.size());
            for (auto [x, y, uv] : {std::tuple{q.rect.xMin(), q.rect.yMin(), u0}, {q.rect.xMin(), q.rect.yMax(), u1},
                                    {q.rect.xMax(), q.rect.yMax(), u2}, {q.rect.xMax(), q.rect.yMin(), u3}}) {
                UIVertex v;
                v.position = {x, y, 0};
                v.color = q.color;
                v.uv0 = uv;
                spriteMesh_.vertices.push_back(v);
            }
            spriteMesh_.indices.insert(spriteMesh_.indices.end(),
                                       {base, base + 1, base + 2, base + 2, base + 3, base});
            continue;
        }
        int base = vh.currentVertCount();
        vh.AddVert({q.rect.xMin(), q.rect.yMin(), 0}, q.color, u0);
        vh.AddVert({q.rect.xMin(), q.rect.yMax(), 0}, q.color, u1);
        vh.AddVert({q.rect.xMax(), q.rect.yMax(), 0}, q.color, u2);
        vh.AddVert({q.rect.xMax(), q.rect.yMin(), 0}, q.color, u3);
        vh.AddTriangle(base, base + 1, base + 2);
        vh.AddTriangle(base + 2, base + 3, base);
    }
}

}  // namespace engine
