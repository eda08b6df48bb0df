// engine/render/text/Font.h
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Asset.h"

namespace engine {

class Material;
class Texture;

/// A TrueType font rasterised into a signed-distance atlas (one channel: 0.5 on the glyph's
/// outline), so text stays sharp at any size and outlines and underlays are shader work.
/// Metrics are in atlas pixels at the bake size; callers scale by size / bakeSize().
class Font : public Asset {
public:
    /// Loaded from content as "<path>.ttf" (RenderContent).
    static constexpr std::string_view kAssetKind = "Font";

    struct Glyph {
        Rect uv;         ///< In the atlas, 0..1.
        Vector2 size;    ///< Quad size in pixels at the bake size (padding included).
        Vector2 offset;  ///< Quad's top-left corner from the pen on the baseline (y up).
        float advance = 0;
    };

    /// Reads a TTF file; null and an error naming the file when it cannot.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path, float bakeSize = 32.0f);
    static std::shared_ptr<Font> FromMemory(std::vector<std::uint8_t> ttf, float bakeSize,
                                            std::string& error);
    /// The font shipped in content/Fonts, loaded once.
    static std::shared_ptr<Font> Default();
    ~Font();

    std::string name;
    float bakeSize() const { return bakeSize_; }
    float ascent() const { return ascent_; }    ///< Above the baseline, positive.
    float descent() const { return descent_; }  ///< Below the baseline, negative.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    /// The glyph of a code point, rasterised on first use; the replacement glyph ('?') when
    /// the font lacks it or the atlas is full.
    const Glyph& GetGlyph(std::uint32_t codepoint);
    float Kerning(std::uint32_t left, std::uint32_t right) const;

    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    /// A "Text/Default" material over the atlas; copy it to change outline or underlay.
    const std::shared_ptr<Material>& material() const { return material_; }

private:
    Font() = default;
    bool Bake(std::uint32_t codepoint, Glyph& out);
    struct Info;
    std::unique_ptr<Info> info_;
    std::vector<std::uint8_t> ttf_;
    float bakeSize_ = 32;
    float scale_ = 1;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    Glyph fallback_;
    std::shared_ptr<Texture> atlas_;
    std::shared_ptr<Material> material_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;  ///< Shelf packing into the atlas.
};

}  // namespace engine
