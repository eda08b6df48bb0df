/*
 * Checks that a font held in memory is structurally sound before its offsets are relied on, then
 * tells glyph by glyph whether an outline is well formed. Check reads the table directory into a
 * Layout, verifies the metrics, follows either glyf and loca or the CFF structures, and ends with
 * the character maps; the first failure stops it with a message. GlyphFits needs the Layout from a
 * successful Check on the same bytes, because it uses loca entries without validating them again.
 * Positions are 64-bit, so adding the file's 32-bit offsets and lengths cannot wrap.
 */
#include "engine/render/text/FontCheck.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Big-endian. Yields 0 when the bytes lie outside the buffer, so a caller that must tell a stored
// zero from a missing one has to check the bounds itself.
std::uint32_t U16(Bytes b, std::uint64_t at) {
    return at + 2 <= b.size() ? static_cast<std::uint32_t>(b[at] << 8 | b[at + 1]) : 0;
}
std::uint32_t U32(Bytes b, std::uint64_t at) {
    return at + 4 <= b.size() ? (U16(b, at) << 16 | U16(b, at + 2)) : 0;
}
std::int16_t S16(Bytes b, std::uint64_t at) {
    return static_cast<std::int16_t>(U16(b, at));
}
// Subtracts from the buffer size instead of adding the two arguments, so huge values cannot wrap
// round to a passing sum.
bool Fits(Bytes b, std::uint64_t at, std::uint64_t size) {
    return at <= b.size() && size <= b.size() - at;
}

/// One character-map subtable, as the rasteriser reads it to find a glyph.
bool CheckCmapSubtable(Bytes b, std::uint64_t at, std::uint64_t end, std::string& error) {
    if (!Fits(b, at, 4) || at + 4 > end) return error = "a character map lies outside its table", false;
    const std::uint32_t format = U16(b, at);
    // Takes a size counted from the subtable's start. Chained with &&, it lets a count field be
    // used only once the header holding it is known to fit.
    auto need = [&](std::uint64_t size) {
        if (at + size > end) error = "character map format " + std::to_string(format) + " runs past its table";
        return at + size <= end;
    };
    switch (format) {
        case 0: return need(6 + 256) && need(U16(b, at + 2));  // looked up up to its own length
        // Ten header bytes ending in the entry count, then two bytes per glyph: 20 entries need 10
        // + 40 = 50 bytes.
        case 6: return need(10) && need(10 + 2ull * U16(b, at + 8));
        case 12:
        case 13: return need(16) && need(16 + 12ull * U32(b, at + 12));
        case 4: {
            if (!need(14)) return false;
            const std::uint64_t segments = U16(b, at + 6) / 2;
            if (segments == 0) return error = "character map format 4 has no segment", false;
            // Fourteen header bytes, four arrays of two bytes per segment and two bytes of
            // padding: 3 segments need 16 + 24 = 40.
            if (!need(16 + 8 * segments)) return false;
            // The binary search steers by these three: they must be the ones the segment
            // count gives, or the search walks off the segment arrays.
            std::uint64_t range = 1, selector = 0;
            while (range * 2 <= segments) range *= 2, ++selector;
            // With 5 segments the largest power of two that fits is 4, reached after 2 doublings,
            // so the fields must read 8, 2 and 2 * (5 - 4) = 2.
            if (U16(b, at + 8) != 2 * range || U16(b, at + 10) != selector || U16(b, at + 12) != 2 * (segments - range))
                return error = "character map format 4 has inconsistent search fields", false;
            // A segment's glyph array, reached through its range offset, must lie in the table.
            for (std::uint64_t s = 0; s < segments; ++s) {
                // The range offsets are the fourth array, and each one counts from its own
                // position rather than from the subtable's start.
                const std::uint64_t rangeAt = at + 16 + 6 * segments + 2 * s;
                const std::uint32_t range = U16(b, rangeAt);
                const std::uint32_t last = U16(b, at + 14 + 2 * s), first = U16(b, at + 16 + 2 * segments + 2 * s);
                // Zero means the segment uses no glyph array, and a segment whose first code
                // exceeds its last matches no character.
                if (range == 0 || first > last) continue;
                // The segment's last character reads furthest. For codes 65 to 90 with a range
                // offset of 40, its two bytes start at rangeAt + 40 + 50, so the table must reach
                // rangeAt + 92.
                if (rangeAt + range + 2ull * (last - first) + 2 > end)
                    return error = "character map format 4 points past its table", false;
            }
            return true;
        }
        default: return error = "character map format " + std::to_string(format) + " is not supported", false;
    }
}

/// A CFF INDEX at `at`: moves `at` past it; false when it does not fit before `end`.
bool SkipIndex(Bytes b, std::uint64_t& at, std::uint64_t end) {
    if (at + 2 > end) return false;
    const std::uint32_t count = U16(b, at);
    if (count == 0) {
        at += 2;
        return true;
    }
    if (at + 3 > end) return false;
    const std::uint32_t offSize = b[at + 2];
    if (offSize < 1 || offSize > 4) return false;
    const std::uint64_t offsets = at + 3;
    // There is one more offset than there are entries, the extra one marking the end of the last
    // entry. This test also covers the direct reads in the lambda below.
    if (offsets + (count + 1ull) * offSize > end) return false;
    auto offset = [&](std::uint64_t i) {
        std::uint64_t v = 0;
        for (std::uint32_t k = 0; k < offSize; ++k) v = v << 8 | b[offsets + i * offSize + k];
        return v;
    };
    std::uint64_t previous = 1;
    for (std::uint64_t i = 0; i <= count; ++i) {
        const std::uint64_t o = offset(i);
        if (o < previous) return false;  // offsets start at 1 and never go back
        previous = o;
    }
    // Offsets count from the byte before the data, hence the - 1. With `at` 0 and one-byte offsets
    // 1, 4 and 6, the offset array starts at 3, data is 5, the two entries fill bytes 6 to 8 and 9
    // to 10, and `at` becomes 11.
    const std::uint64_t data = offsets + (count + 1ull) * offSize - 1;
    if (data + previous > end) return false;
    at = data + previous;
    return true;
}

/// The first entry of the INDEX at `at`: its start and end.
bool FirstEntry(Bytes b, std::uint64_t at, std::uint64_t end, std::uint64_t& from, std::uint64_t& to) {
    // Skipping a copy validates the whole INDEX while `at` still points to its start. An empty
    // INDEX is refused, as it has no offsets to read.
    std::uint64_t after = at;
    if (!SkipIndex(b, after, end) || U16(b, at) == 0) return false;
    const std::uint32_t offSize = b[at + 2];
    auto offset = [&](std::uint64_t i) {
        std::uint64_t v = 0;
        for (std::uint32_t k = 0; k < offSize; ++k) v = v << 8 | b[at + 3 + i * offSize + k];
        return v;
    };
    const std::uint64_t data = at + 3 + (U16(b, at) + 1ull) * offSize - 1;
    from = data + offset(0);
    to = data + offset(1);
    return true;
}

/// The operators of a CFF DICT that lead elsewhere in the table: operator → last operands.
struct CffDict {
    // -1 marks an operator that has not been seen; the callers test for negative values before
    // adding one to a position.
    std::int64_t charStrings = -1, privateSize = -1, privateOffset = -1, fdArray = -1, subrs = -1;
};

// Numbers pile up until an operator takes the last one or two of them. False means a truncated
// operand or operator, too many operands or a reserved byte. Bytes are indexed directly, so `end`
// must lie inside the buffer.
bool ReadDict(Bytes b, std::uint64_t at, std::uint64_t end, CffDict& dict) {
    std::int64_t operands[48];
    int count = 0;
    while (at < end) {
        const std::uint32_t op = b[at];
        if (op >= 32 || op == 28 || op == 29 || op == 30) {
            std::int64_t v = 0;
            if (op >= 32 && op <= 246) {
                v = static_cast<std::int64_t>(op) - 139, at += 1;
            } else if (op >= 247 && op <= 250) {
                if (at + 2 > end) return false;
                // Covers 108 to 1131: 248 followed by 10 gives 256 + 10 + 108 = 374. The next
                // branch mirrors it for negative numbers.
                v = (static_cast<std::int64_t>(op) - 247) * 256 + b[at + 1] + 108, at += 2;
            } else if (op >= 251 && op <= 254) {
                if (at + 2 > end) return false;
                v = -(static_cast<std::int64_t>(op) - 251) * 256 - b[at + 1] - 108, at += 2;
            } else if (op == 28) {
                if (at + 3 > end) return false;
                v = S16(b, at + 1), at += 3;
            } else if (op == 29) {
                if (at + 5 > end) return false;
                v = static_cast<std::int32_t>(U32(b, at + 1)), at += 5;
            } else if (op == 30) {  // a real: nibbles up to an 0xf
                // The value of a real is not decoded; it is pushed as 0 so that the operand count
                // stays right.
                ++at;
                while (at < end && (b[at] & 0x0f) != 0x0f && (b[at] >> 4) != 0x0f) ++at;
                if (at >= end) return false;
                ++at;
            } else {
                return false;  // 255 is reserved
            }
            if (count == 48) return false;
            operands[count++] = v;
            continue;
        }
        std::uint32_t key = op;
        if (op == 12) {
            if (at + 2 > end) return false;
            // Two-byte operators get a key of 1200 plus their second byte, which cannot collide
            // with a one-byte operator: 12 36 becomes 1236.
            key = 1200 + b[at + 1];
            ++at;
        }
        ++at;
        if (key == 17 && count >= 1) dict.charStrings = operands[count - 1];
        if (key == 18 && count >= 2) dict.privateSize = operands[count - 2], dict.privateOffset = operands[count - 1];
        if (key == 1236 && count >= 1) dict.fdArray = operands[count - 1];
        if (key == 19 && count >= 1) dict.subrs = operands[count - 1];
        // Cleared after operators that are not collected too, so their operands cannot be taken
        // for those of the next one.
        count = 0;
    }
    return true;
}

/// A private DICT and the local subroutines it names, relative to the table's start.
bool CheckPrivate(Bytes b, std::uint64_t base, std::uint64_t end, const CffDict& owner) {
    // Having no private DICT is acceptable; having only its size or only its offset is not.
    if (owner.privateOffset < 0 && owner.privateSize < 0) return true;
    if (owner.privateOffset < 0 || owner.privateSize < 0) return false;
    const std::uint64_t from = base + static_cast<std::uint64_t>(owner.privateOffset);
    const std::uint64_t to = from + static_cast<std::uint64_t>(owner.privateSize);
    if (to > end) return false;
    CffDict priv;
    if (!ReadDict(b, from, to, priv)) return false;
    if (priv.subrs < 0) return true;
    // This offset counts from the private DICT's own start, unlike the others, which count from
    // the start of the table.
    std::uint64_t subrs = from + static_cast<std::uint64_t>(priv.subrs);
    return SkipIndex(b, subrs, end);
}

/// The CFF header, the four INDEXes that follow it and everything the top DICT leads to,
/// which the rasteriser walks when it opens the font trusting the counts and offsets it
/// finds (it does not bound them by the table's length).
bool CheckCff(Bytes b, FontCheck::Table t, std::string& error) {
    const std::uint64_t base = t.offset, end = base + t.length;
    if (t.length < 4) return error = "the CFF table is too short", false;
    std::uint64_t at = base + b[base + 2];  // header size
    // Steps over the name INDEX to find the top dictionary's. The result of SkipIndex can be
    // ignored because the loop below repeats the same skip and reports its failure before topIndex
    // is used.
    const std::uint64_t topIndex = [&] {
        std::uint64_t a = at;
        SkipIndex(b, a, end);
        return a;
    }();
    for (const char* index : {"name", "top dictionary", "string", "global subroutine"})
        if (!SkipIndex(b, at, end)) return error = std::string("the CFF ") + index + " index runs past its table", false;
    std::uint64_t from = 0, to = 0;
    CffDict top;
    if (!FirstEntry(b, topIndex, end, from, to) || !ReadDict(b, from, to, top))
        return error = "the CFF top dictionary cannot be read", false;
    if (top.charStrings < 0) return error = "the CFF font names no glyph outlines", false;
    std::uint64_t charStrings = base + static_cast<std::uint64_t>(top.charStrings);
    if (!SkipIndex(b, charStrings, end)) return error = "the CFF glyph outlines run past their table", false;
    if (!CheckPrivate(b, base, end, top)) return error = "the CFF private dictionary runs past its table", false;
    if (top.fdArray >= 0) {
        std::uint64_t fd = base + static_cast<std::uint64_t>(top.fdArray);
        const std::uint64_t fdIndex = fd;
        if (!SkipIndex(b, fd, end)) return error = "the CFF font dictionaries run past their table", false;
        const std::uint32_t count = U16(b, fdIndex), offSize = count ? b[fdIndex + 2] : 0;
        // The same - 1 base as in SkipIndex, which has already verified these offsets, so each
        // entry ends at or after its start and inside the table.
        const std::uint64_t data = fdIndex + 3 + (count + 1ull) * offSize - 1;
        for (std::uint32_t i = 0; i < count; ++i) {
            auto offset = [&](std::uint64_t k) {
                std::uint64_t v = 0;
                for (std::uint32_t n = 0; n < offSize; ++n) v = v << 8 | b[fdIndex + 3 + k * offSize + n];
                return v;
            };
            CffDict font;
            if (!ReadDict(b, data + offset(i), data + offset(i + 1), font) || !CheckPrivate(b, base, end, font))
                return error = "a CFF font dictionary runs past its table", false;
        }
    }
    return true;
}

}  // namespace

bool FontCheck::Check(Bytes b, Layout& layout, std::string& error) {
    layout = Layout{};
    if (b.size() < 12) return error = "the file is too short for a font", false;
    const std::uint32_t version = U32(b, 0);
    if (version != 0x00010000 && version != 0x74727565 /*true*/ && version != 0x4F54544F /*OTTO*/)
        return error = "not a TrueType or OpenType font", false;
    const std::uint32_t tables = U16(b, 4);
    if (tables == 0 || !Fits(b, 12, 16ull * tables)) return error = "the table directory runs past the file", false;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::uint64_t entry = 12 + 16ull * i;
        Table t{U32(b, entry + 8), U32(b, entry + 12)};
        char tag[5] = {};
        std::memcpy(tag, b.data() + entry, 4);
        // Applies to every listed table, including those that get no slot below.
        if (!Fits(b, t.offset, t.length)) return error = std::string("the table \"") + tag + "\" runs past the file", false;
        const std::string name(tag);
        Table* slot = name == "cmap"   ? &layout.cmap
                      : name == "head" ? &layout.head
                      : name == "hhea" ? &layout.hhea
                      : name == "hmtx" ? &layout.hmtx
                      : name == "maxp" ? &layout.maxp
                      : name == "loca" ? &layout.loca
                      : name == "glyf" ? &layout.glyf
                      : name == "kern" ? &layout.kern
                      : name == "CFF " ? &layout.cffTable
                                       : nullptr;
        if (slot) *slot = t;
    }
    // A Table converts to false when its length is 0, so an empty table counts as missing.
    if (!layout.cmap || !layout.head || !layout.hhea || !layout.hmtx || !layout.maxp)
        return error = "a required table (cmap, head, hhea, hmtx, maxp) is missing", false;
    // These minimum lengths cover the fields read at fixed positions below, such as the two bytes
    // at 34 in hhea.
    if (layout.head.length < 54 || layout.hhea.length < 36 || layout.maxp.length < 6)
        return error = "the head, hhea or maxp table is too short", false;

    layout.numGlyphs = static_cast<int>(U16(b, layout.maxp.offset + 4));
    layout.longMetrics = static_cast<int>(U16(b, layout.hhea.offset + 34));
    if (layout.numGlyphs < 1) return error = "the font has no glyph", false;
    if (layout.longMetrics < 1 || layout.longMetrics > layout.numGlyphs)
        return error = "hhea counts " + std::to_string(layout.longMetrics) + " metrics for " +
                       std::to_string(layout.numGlyphs) + " glyphs",
               false;
    // The first longMetrics glyphs take four bytes each and the rest two: 10 glyphs with 3 long
    // metrics need 12 + 14 = 26. The range check above keeps the subtraction from going negative.
    if (layout.hmtx.length < 4ull * layout.longMetrics + 2ull * (layout.numGlyphs - layout.longMetrics))
        return error = "the hmtx table is too short for its glyphs", false;

    if (layout.glyf) {
        if (!layout.loca) return error = "a TrueType font without a loca table", false;
        layout.longLoca = U16(b, layout.head.offset + 50) != 0;
        const std::uint64_t entry = layout.longLoca ? 4 : 2;
        // One entry more than there are glyphs, because a glyph ends where the next one starts.
        if (layout.loca.length < entry * (layout.numGlyphs + 1ull)) return error = "the loca table is too short", false;
        std::uint64_t previous = 0;
        for (int g = 0; g <= layout.numGlyphs; ++g) {
            const std::uint64_t at = layout.loca.offset + entry * static_cast<std::uint64_t>(g);
            // Short entries store half the offset: 50 means byte 100.
            const std::uint64_t o = layout.longLoca ? U32(b, at) : 2ull * U16(b, at);
            // Equal neighbours mark an empty glyph, but entries may not go back. GlyphFitsAt
            // relies on this order when it subtracts start from stop.
            if (o < previous || o > layout.glyf.length)
                return error = "the loca table places glyph " + std::to_string(g) + " outside glyf", false;
            previous = o;
        }
    } else if (layout.cffTable) {
        layout.cff = true;
        if (!CheckCff(b, layout.cffTable, error)) return false;
    } else {
        return error = "the font has neither glyf and loca nor CFF outlines", false;
    }

    const Table cmap = layout.cmap;
    const std::uint64_t cmapEnd = static_cast<std::uint64_t>(cmap.offset) + cmap.length;
    const std::uint32_t maps = U16(b, cmap.offset + 2);
    if (cmap.length < 4 || 4ull + 8ull * maps > cmap.length) return error = "the cmap table is too short", false;
    bool unicode = false;
    for (std::uint32_t i = 0; i < maps; ++i) {
        const std::uint64_t record = cmap.offset + 4 + 8ull * i;
        const std::uint32_t platform = U16(b, record), encoding = U16(b, record + 2);
        // The maps the rasteriser may pick: Unicode, and Microsoft's Unicode BMP and full.
        if (!(platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))) continue;
        // Subtable offsets count from the start of cmap. One malformed map among those considered
        // refuses the font, even if another one passes.
        if (!CheckCmapSubtable(b, cmap.offset + static_cast<std::uint64_t>(U32(b, record + 4)), cmapEnd, error))
            return false;
        unicode = true;
    }
    if (!unicode) return error = "the font has no Unicode character map", false;

    // The kerning pairs the rasteriser searches, when it uses this table.
    if (layout.kern && (layout.kern.length < 18 ||
                        18ull + 6ull * U16(b, layout.kern.offset + 10) > layout.kern.length))
        layout.kern = Table{};
    // A kern table too short for its pairs has been cleared rather than treated as an error, so
    // the font is accepted and layout.kern reads as absent.
    return true;
}

namespace {

// Walks one outline without storing its points and calls itself for the parts of a composite. The
// depth limit ends the recursion for glyphs that contain themselves, directly or through others.
bool GlyphFitsAt(Bytes b, const FontCheck::Layout& layout, int glyph, int depth) {
    if (glyph < 0 || glyph >= layout.numGlyphs || depth > 8) return false;
    const std::uint64_t entry = layout.longLoca ? 4 : 2;
    const std::uint64_t at = layout.loca.offset + entry * static_cast<std::uint64_t>(glyph);
    const std::uint64_t start = layout.longLoca ? U32(b, at) : 2ull * U16(b, at);
    const std::uint64_t stop = layout.longLoca ? U32(b, at + entry) : 2ull * U16(b, at + entry);
    if (start == stop) return true;  // an empty glyph (a space)
    const std::uint64_t g = layout.glyf.offset + start, end = layout.glyf.offset + stop;
    if (stop - start < 10) return false;
    const int contours = S16(b, g);
    if (contours > 0) {
        const std::uint64_t ends = g + 10;
        // The extra 2 covers the instruction length that follows the contour ends and is read
        // below.
        if (ends + 2ull * contours + 2 > end) return false;
        std::int64_t previous = -1;
        for (int c = 0; c < contours; ++c) {
            const std::int64_t last = U16(b, ends + 2ull * c);
            if (last <= previous) return false;  // contour ends only go forward
            previous = last;
        }
        const std::uint64_t points = static_cast<std::uint64_t>(previous) + 1;
        std::uint64_t p = ends + 2ull * contours;
        p += 2 + U16(b, p);  // instructions
        // Flags, then how many coordinate bytes they call for.
        std::uint64_t xBytes = 0, yBytes = 0;
        std::uint8_t lastFlags = 0;
        for (std::uint64_t i = 0; i < points;) {
            if (p >= end) return false;
            const std::uint8_t flags = b[p++];
            std::uint64_t repeat = 1;
            if (flags & 8) {
                if (p >= end) return false;
                repeat += b[p++];
            }
            // A run longer than the points left is cut short, so coordinate bytes are counted for
            // existing points only.
            const std::uint64_t n = std::min(repeat, points - i);
            // Bit 2 means a one-byte x; failing that, bit 16 means x is unchanged and takes no
            // byte, and otherwise x takes two. Bits 4 and 32 do the same for y. Flags 9 with a
            // repeat byte of 3 cover 4 points and call for 8 bytes of x and 8 of y.
            xBytes += n * ((flags & 2) ? 1 : (flags & 16) ? 0 : 2);
            yBytes += n * ((flags & 4) ? 1 : (flags & 32) ? 0 : 2);
            lastFlags = flags;
            i += n;
        }
        // A last contour of one off-curve point makes the reader look one point past the end.
        const std::uint64_t lastStart = contours > 1 ? U16(b, ends + 2ull * (contours - 2)) + 1ull : 0;
        if (lastStart == points - 1 && !(lastFlags & 1)) return false;
        return p + xBytes + yBytes <= end;
    }
    if (contours == 0) return true;
    // A composite: each part is another glyph, placed by offsets (point matching is refused).
    std::uint64_t p = g + 10;
    for (int part = 0; part < 64; ++part) {
        if (p + 4 > end) return false;
        const std::uint32_t flags = U16(b, p), child = U16(b, p + 2);
        p += 4;
        if (!(flags & 2)) return false;
        // Bit 1 makes both offsets two bytes wide instead of one. An optional transform of
        // two-byte numbers follows: one for a uniform scale, two for separate x and y scales, four
        // for a matrix.
        p += (flags & 1) ? 4 : 2;
        if (flags & 8) p += 2;
        else if (flags & 64) p += 4;
        else if (flags & 128) p += 8;
        if (p > end || !GlyphFitsAt(b, layout, static_cast<int>(child), depth + 1)) return false;
        if (!(flags & 32)) return true;  // no more parts
    }
    // Reached when the 64th part still announces another one.
    return false;
}

}  // namespace

bool FontCheck::GlyphFits(Bytes b, const Layout& layout, int glyph) {
    if (layout.cff) return glyph >= 0 && glyph < layout.numGlyphs;
    return GlyphFitsAt(b, layout, glyph, 0);
}

}  // namespace engine
