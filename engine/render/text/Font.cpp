#include "engine/render/text/Font.h"

// The rasteriser is compiled here, private to this file, with its assertions off: fonts are
// checked (FontCheck) before it reads them, and where it meets damage it then stays within
// its buffers and gives up, where an assertion would end the program.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_assert(x) ((void)0)
// Outline points as ints: a composite glyph's transform can carry a point past the 16 bits
// the rasteriser keeps by default, and that conversion would be undefined.
#define stbtt_vertex_type int
typedef struct {
    int x, y, cx, cy, cx1, cy1;
    unsigned char type, padding;
} GpOutlinePoint;
#define stbtt_vertex GpOutlinePoint
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/text/FontCheck.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
constexpr int kAtlasSize = 512;
constexpr int kPadding = 4;  ///< Distance field reach around each glyph, in pixels.
constexpr std::size_t kMaxFontBytes = 64u * 1024 * 1024;  ///< Larger than any font we could use.
}  // namespace

struct Font::Info {
    stbtt_fontinfo font;
    FontCheck::Layout layout;
};

namespace {

struct Segment {
    float x0, y0, x1, y1;
};

/// The glyph's outline as straight segments in bitmap pixels (y down), curves of both kinds
/// flattened: TrueType's quadratic and CFF's cubic outlines are measured alike.
void Flatten(const stbtt_vertex* v, int count, float scale, std::vector<Segment>& out) {
    out.clear();
    float px = 0, py = 0;
    auto add = [&](float x, float y) {
        out.push_back({px, py, x, y});
        px = x, py = y;
    };
    auto steps = [](float length) { return std::clamp(static_cast<int>(length / 1.5f) + 1, 1, 32); };
    for (int i = 0; i < count; ++i) {
        const float x = v[i].x * scale, y = -v[i].y * scale;
        switch (v[i].type) {
            case STBTT_vmove: px = x, py = y; break;
            case STBTT_vline: add(x, y); break;
            case STBTT_vcurve: {
                const float cx = v[i].cx * scale, cy = -v[i].cy * scale, sx = px, sy = py;
                const int n = steps(std::hypot(cx - sx, cy - sy) + std::hypot(x - cx, y - cy));
                for (int k = 1; k <= n; ++k) {
                    const float t = static_cast<float>(k) / static_cast<float>(n), u = 1 - t;
                    add(u * u * sx + 2 * u * t * cx + t * t * x, u * u * sy + 2 * u * t * cy + t * t * y);
                }
                break;
            }
            case STBTT_vcubic: {
                const float ax = v[i].cx * scale, ay = -v[i].cy * scale;
                const float bx = v[i].cx1 * scale, by = -v[i].cy1 * scale, sx = px, sy = py;
                const int n = steps(std::hypot(ax - sx, ay - sy) + std::hypot(bx - ax, by - ay) + std::hypot(x - bx, y - by));
                for (int k = 1; k <= n; ++k) {
                    const float t = static_cast<float>(k) / static_cast<float>(n), u = 1 - t;
                    add(u * u * u * sx + 3 * u * u * t * ax + 3 * u * t * t * bx + t * t * t * x,
                        u * u * u * sy + 3 * u * u * t * ay + 3 * u * t * t * by + t * t * t * y);
                }
                break;
            }
            default: break;
        }
    }
}

/// One pixel of the distance field: 0.5 of the range on the outline, rising inside.
unsigned char FieldValue(const std::vector<Segment>& segments, float x, float y, float perPixel) {
    float best = 1e30f;
    int winding = 0;
    for (const Segment& s : segments) {
        const float dx = s.x1 - s.x0, dy = s.y1 - s.y0, lengthSq = dx * dx + dy * dy;
        float t = lengthSq > 0 ? ((x - s.x0) * dx + (y - s.y0) * dy) / lengthSq : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float ex = s.x0 + t * dx - x, ey = s.y0 + t * dy - y;
        best = std::min(best, ex * ex + ey * ey);
        // Non-zero winding along a ray towards +x.
        if ((s.y0 <= y) != (s.y1 <= y)) {
            const float cross = s.x0 + (y - s.y0) / dy * dx;
            if (cross > x) winding += s.y1 > s.y0 ? 1 : -1;
        }
    }
    float distance = std::sqrt(best);
    if (winding == 0) distance = -distance;
    return static_cast<unsigned char>(std::clamp(128.0f + perPixel * distance, 0.0f, 255.0f));
}

}  // namespace

Font::~Font() = default;

std::shared_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> ttf, float bakeSize, std::string& error) {
    std::shared_ptr<Font> f(new Font());
    f->ttf_ = std::move(ttf);
    f->info_ = std::make_unique<Info>();
    if (!FontCheck::Check(f->ttf_, f->info_->layout, error)) return nullptr;
    stbtt_fontinfo& info = f->info_->font;
    if (!stbtt_InitFont(&info, f->ttf_.data(), 0)) {
        error = "the font's tables cannot be read";
        return nullptr;
    }
    // Kerning comes from the checked "kern" table only; GPOS is not read.
    info.gpos = 0;
    info.kern = static_cast<int>(f->info_->layout.kern.offset);
    if (f->info_->layout.cff) {
        // The reader sizes its CFF view far past the table: bound every view by the table.
        const FontCheck::Table cff = f->info_->layout.cffTable;
        const unsigned char* end = f->ttf_.data() + cff.offset + cff.length;
        for (stbtt__buf* view : {&info.cff, &info.charstrings, &info.gsubrs, &info.subrs, &info.fontdicts, &info.fdselect}) {
            if (!view->data) continue;
            const std::ptrdiff_t room = end - view->data;
            view->size = static_cast<int>(std::clamp<std::ptrdiff_t>(room, 0, view->size));
        }
    }
    f->bakeSize_ = bakeSize > 4 ? bakeSize : 32.0f;
    f->scale_ = stbtt_ScaleForPixelHeight(&f->info_->font, f->bakeSize_);
    // An ascent at or below the descent gives no line height to scale by.
    if (!std::isfinite(f->scale_) || f->scale_ <= 0) {
        error = "the font's ascent and descent give it no height";
        return nullptr;
    }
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
    // Not through a stream: a FIFO or a device in the font's place must not block or fill memory.
    AtomicFile::ReadResult file = AtomicFile::Read(path, kMaxFontBytes);
    if (file.status != AtomicFile::ReadStatus::Ok) {
        Log::Error("Font: cannot read " + path.string() + (file.problem.empty() ? "" : ": " + file.problem));
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(file.bytes.begin(), file.bytes.end());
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
    const int glyph = stbtt_FindGlyphIndex(&info_->font, cp);
    if (cp != ' ' && glyph == 0) return false;
    // A damaged outline is a missing glyph: the text shows the replacement instead.
    if (!FontCheck::GlyphFits(ttf_, info_->layout, glyph)) return false;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
    out = Glyph{};
    out.advance = static_cast<float>(advance) * scale_;

    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info_->font, glyph, &vertices);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_->font, glyph, scale_, scale_, &x0, &y0, &x1, &y1);
    thread_local std::vector<Segment> segments;
    Flatten(vertices, count, scale_, segments);
    stbtt_FreeShape(&info_->font, vertices);
    // An empty glyph (a space), or a box no glyph of this size can have: advance only.
    if (segments.empty() || x1 <= x0 || y1 <= y0 || x1 - x0 > kAtlasSize / 2 || y1 - y0 > kAtlasSize / 2) return true;
    const int w = x1 - x0 + 2 * kPadding, h = y1 - y0 + 2 * kPadding;
    const int xoff = x0 - kPadding, yoff = y0 - kPadding;
    std::vector<unsigned char> field(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            field[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                FieldValue(segments, static_cast<float>(x + xoff) + 0.5f, static_cast<float>(y + yoff) + 0.5f,
                           128.0f / kPadding);
    const unsigned char* sdf = field.data();
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) return false;
    // The bitmap's rows run top-down; the atlas keeps rows bottom-up.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int ty = kAtlasSize - 1 - (penY_ + y);
            atlas_->pixels()[static_cast<size_t>(ty) * kAtlasSize + static_cast<size_t>(penX_ + x)] =
                sdf[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        }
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
