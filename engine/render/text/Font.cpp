#include "engine/render/text/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr int kAtlasSize = 512;
constexpr int kPadding = 4;  ///< Distance field reach around each glyph, in pixels.
}  // namespace

struct Font::Info {
    stbtt_fontinfo font;
};

Font::~Font() = default;

std::shared_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> ttf, float bakeSize, std::string& error) {
    std::shared_ptr<Font> f(new Font());
    f->ttf_ = std::move(ttf);
    f->info_ = std::make_unique<Info>();
    int offset = f->ttf_.empty() ? -1 : stbtt_GetFontOffsetForIndex(f->ttf_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f->info_->font, f->ttf_.data(), offset)) {
        error = "not a TrueType font";
        return nullptr;
    }
    f->bakeSize_ = bakeSize > 4 ? bakeSize : 32.0f;
    f->scale_ = stbtt_ScaleForPixelHeight(&f->info_->font, f->bakeSize_);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info_->font, &ascent, &descent, &gap);
    f->ascent_ = static_cast<float>(ascent) * f->scale_;
    f->descent_ = static_cast<float>(descent) * f->scale_;
    f->lineGap_ = static_cast<float>(gap) * f->scale_;
    f->atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, TextureFormat::R8);
    f->atlas_->name = "FontAtlas";
    f->material_ = Material::Create("Text/Default");
    if (f->material_) f->material_->set_mainTexture(f->atlas_);
    if (!f->Bake('?', f->fallback_)) {
        error = "the font has no '?' glyph";
        return nullptr;
    }
    f->glyphs_.emplace('?', f->fallback_);
    // The printable ASCII range up front; everything else as text asks for it.
    for (std::uint32_t c = 32; c < 127; ++c) f->GetGlyph(c);
    return f;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path, float bakeSize) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Font: cannot open " + path.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto font = FromMemory(std::move(bytes), bakeSize, error);
    if (!font) {
        Log::Error("Font: " + path.string() + ": " + error);
        return nullptr;
    }
    font->name = path.stem().string();
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Only a font that loaded is kept: a first call under a content root without it must
    // not leave every later text without a font.
    static std::shared_ptr<Font> font;
    if (!font) {
        std::filesystem::path content = Application::contentPath.empty()
                                            ? std::filesystem::path(GRIDPARK_CONTENT_DIR)
                                            : Application::contentPath;
        font = Load(content / "Fonts" / "DejaVuSans.ttf");
    }
    return font;
}

bool Font::Bake(std::uint32_t codepoint, Glyph& out) {
    const auto cp = static_cast<int>(codepoint);
    if (cp != ' ' && stbtt_FindGlyphIndex(&info_->font, cp) == 0) return false;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, cp, &advance, &bearing);
    out = Glyph{};
    out.advance = static_cast<float>(advance) * scale_;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&info_->font, scale_, cp, kPadding, 128, 128.0f / kPadding, &w,
                                               &h, &xoff, &yoff);
    if (!sdf) return true;  // an empty glyph (a space): advance only
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) {
        stbtt_FreeSDF(sdf, nullptr);
        return false;
    }
    // The bitmap's rows run top-down; the atlas keeps rows bottom-up.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int ty = kAtlasSize - 1 - (penY_ + y);
            atlas_->pixels()[static_cast<size_t>(ty) * kAtlasSize + static_cast<size_t>(penX_ + x)] =
                sdf[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        }
    stbtt_FreeSDF(sdf, nullptr);
    atlas_->Apply();
    const float inv = 1.0f / kAtlasSize;
    out.uv = Rect(static_cast<float>(penX_) * inv, static_cast<float>(kAtlasSize - penY_ - h) * inv,
                  static_cast<float>(w) * inv, static_cast<float>(h) * inv);
    out.size = {static_cast<float>(w), static_cast<float>(h)};
    out.offset = {static_cast<float>(xoff), static_cast<float>(-yoff)};
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

const Font::Glyph& Font::GetGlyph(std::uint32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    // A missing glyph is remembered as the replacement, so it is looked for once.
    if (!Bake(codepoint, g)) g = fallback_;
    return glyphs_.emplace(codepoint, g).first->second;
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right))) *
           scale_;
}

}  // namespace engine
