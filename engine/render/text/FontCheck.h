// engine/render/text/FontCheck.h
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Checks a font file's structure before the rasteriser reads it, which trusts every offset
/// and count it finds: the table directory, each table against the buffer, the tables the
/// glyphs are read through (TrueType "glyf"/"loca" or OpenType "CFF "), the metrics and the
/// character map. A font that passes can be read without leaving the buffer; a glyph's own
/// outline is checked when it is first drawn (GlyphFits).
class FontCheck {
public:
    struct Table {
        std::uint32_t offset = 0, length = 0;
        explicit operator bool() const { return length != 0; }
    };
    struct Layout {
        bool cff = false;
        Table cmap, head, hhea, hmtx, maxp, loca, glyf, kern, cffTable;
        int numGlyphs = 0;
        int longMetrics = 0;
        bool longLoca = false;
    };

    /// False, with `error` saying what is wrong, for a font that cannot be read safely.
    static bool Check(std::span<const std::uint8_t> font, Layout& layout, std::string& error);

    /// True when the TrueType outline of the glyph (and of every glyph it is built from)
    /// lies inside its "glyf" record and is well formed. Always true for CFF fonts, whose
    /// reader checks its own bounds.
    static bool GlyphFits(std::span<const std::uint8_t> font, const Layout& layout, int glyph);
};

}  // namespace engine
