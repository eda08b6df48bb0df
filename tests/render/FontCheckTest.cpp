// Fonts as a user might put them in place of the shipped one: damaged files, and the
// OpenType fonts with CFF outlines that Debian ships beside TrueType ones.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// The same design in both outline formats (fonts-freefont-ttf and fonts-freefont-otf).
const fs::path kTrueType = "/usr/share/fonts/truetype/freefont/FreeSans.ttf";
const fs::path kOpenTypeCff = "/usr/share/fonts/opentype/freefont/FreeSans.otf";

// Stream buffer iterators copy the bytes unchanged, where istream_iterator would skip white space.
// A path that cannot be opened gives an empty vector and no error, so the damage test asserts that
// the file exists before it reads it.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path ShippedFont() {
    return fs::path(GRIDPARK_CONTENT_DIR) / "Fonts" / "DejaVuSans.ttf";
}

// One way to spoil a font. `apply` edits the caller's copy in place and takes its randomness from
// the engine passed in, so the seed alone decides the result.
struct Damage {
    const char* name;
    void (*apply)(std::vector<std::uint8_t>& bytes, std::mt19937& random);
};

// The entries need a real font as input: on an empty vector the modulo would divide by zero, and
// the directory damage writes up to index 303 without checking the size.
const Damage kDamages[] = {
    {"cut to 1,000 bytes", [](std::vector<std::uint8_t>& b, std::mt19937&) { b.resize(1000); }},
    {"cut in the middle", [](std::vector<std::uint8_t>& b, std::mt19937&) { b.resize(b.size() / 2); }},
    {"200 bytes changed",
     [](std::vector<std::uint8_t>& b, std::mt19937& r) {
         // Since C++17 the right side of an assignment is evaluated first, so the value is drawn
         // before the index and a seed gives the same damage with every conforming compiler. An
         // index may come up twice, so 200 is the upper limit of bytes changed.
         for (int i = 0; i < 200; ++i) b[r() % b.size()] = static_cast<std::uint8_t>(r());
     }},
    {"header and table directory changed",
     [](std::vector<std::uint8_t>& b, std::mt19937& r) {
         // Indexes run from 4 to 303. The first four bytes, the format tag, stay intact, so the
         // reader still takes the file for a font of its kind and goes on to the damaged
         // directory.
         for (int i = 0; i < 24; ++i) b[4 + r() % 300] = static_cast<std::uint8_t>(r());
     }},
    {"every table offset past the end",
     [](std::vector<std::uint8_t>& b, std::mt19937&) {
         // The table count is a big-endian 16-bit number at byte 4: bytes 0 and 19 give 19 tables.
         const int tables = b[4] << 8 | b[5];
         // Directory records are 16 bytes long and start at byte 12; the table's offset is at byte
         // 8 of its record, so the first write goes to byte 20. A high byte of 0x7f makes the
         // offset at least 0x7f000000, far past the file yet still positive as a signed 32-bit
         // number. The size check keeps the writes inside a short file.
         for (int i = 0; i < tables && 12 + 16 * i + 12 <= static_cast<int>(b.size()); ++i) b[12 + 16 * i + 8] = 0x7f;
     }},
};

// Either outcome passes: no font and a reason, or a font that answers for each character. The
// expectations cannot see a stray read themselves; that takes a crash or a run under an address
// sanitizer.
TEST(FontCheck, DamagedFontsAreRefusedOrDrawWithoutLeavingTheirBuffer) {
    for (const fs::path& original : {ShippedFont(), kTrueType, kOpenTypeCff}) {
        ASSERT_TRUE(fs::exists(original)) << original << " (scripts/setup installs it)";
        const std::vector<std::uint8_t> clean = Bytes(original);
        for (const Damage& damage : kDamages) {
            // Several draws of random damage each, the same on every run.
            for (unsigned seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(original.filename().string() + ", " + damage.name + ", seed " + std::to_string(seed));
                // A new engine for each seed lets the case named in the trace be repeated alone.
                // The two cuts and the offset damage ignore the engine, so their twelve rounds are
                // identical.
                std::mt19937 random(seed);
                // Damage goes into a fresh copy, so it does not add up from one round to the next.
                std::vector<std::uint8_t> bytes = clean;
                damage.apply(bytes, random);
                std::string error;
                std::shared_ptr<Font> font = Font::FromMemory(bytes, 32, error);
                if (!font) {
                    EXPECT_FALSE(error.empty());
                    continue;
                }
                for (char c : std::string("Gridpark Loading... 0123456789"))
                    EXPECT_GE(font->GetGlyph(static_cast<unsigned char>(c)).advance, 0.0f);
                (void)font->Kerning('A', 'V');
            }
        }
    }
}

TEST(FontCheck, TheSmallestFontDrawsOutlinesCurvesAndComposites) {
    // The font fuzzer's seed (fuzz/make_seed_font.py): every kind of TrueType glyph.
    std::shared_ptr<Font> font = Font::Load(fs::path(GRIDPARK_SOURCE_DIR) / "fuzz/corpus/font/tiny.ttf");
    ASSERT_TRUE(font);
    for (char c : std::string("?Gi")) {
        SCOPED_TRACE(std::string(1, c));
        // A width above 8 pixels shows that something was drawn; an empty glyph would fail here.
        EXPECT_GT(font->GetGlyph(static_cast<unsigned char>(c)).size.x, 8.0f);
    }
    // Moving a component shifts its box but keeps its size, so the widths may differ only by
    // rounding to pixels.
    EXPECT_NEAR(font->GetGlyph('i').size.x, font->GetGlyph('?').size.x, 1.0f) << "the composite is the square moved";
}

// A refusal is a valid result here, and its message is not checked. A missing corpus directory
// makes the iterator throw, which fails the test, but an empty one passes without testing
// anything.
TEST(FontCheck, EveryFontTheFuzzerKeptIsRefusedOrDrawn) {
    // Inputs that once crashed the reader stay in the corpus as cases of their own.
    for (const auto& entry : fs::directory_iterator(fs::path(GRIDPARK_SOURCE_DIR) / "fuzz/corpus/font")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        std::shared_ptr<Font> font = Font::FromMemory(Bytes(entry.path()), 32, error);
        if (!font) continue;
        for (char c : std::string("Gridpark?"))
            EXPECT_GE(font->GetGlyph(static_cast<unsigned char>(c)).advance, 0.0f);
    }
}

TEST(FontCheck, ABadFontFileIsRefusedWithItsPath) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const fs::path path = fs::temp_directory_path() / ("gp-font-" + std::to_string(::getpid()) + ".ttf");
    std::vector<std::uint8_t> bytes = Bytes(ShippedFont());
    bytes.resize(1000);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before Font::Load opens it; a named stream would have to be closed first.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    CapturingLogSink log;
    EXPECT_EQ(Font::Load(path), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
    fs::remove(path);
}

/// The atlas pixels of a glyph that lie inside its outline (the field above one half).
int InsidePixels(const Font& font, const Font::Glyph& g) {
    const Texture& atlas = *font.atlas();
    // uv is a fraction of the atlas, so 0.25 of a 512 pixel width is column 128. Rounding matters
    // because a product of 127.99999 would be cut to 127 and shift the whole box by a pixel.
    const int x0 = static_cast<int>(std::lround(g.uv.x * atlas.width()));
    const int y0 = static_cast<int>(std::lround(g.uv.y * atlas.height()));
    int inside = 0;
    for (int y = y0; y < y0 + static_cast<int>(g.size.y); ++y)
        for (int x = x0; x < x0 + static_cast<int>(g.size.x); ++x)
            inside += atlas.pixels()[static_cast<size_t>(y) * static_cast<size_t>(atlas.width()) + static_cast<size_t>(x)] > 128;
    return inside;
}

TEST(FontCheck, CffAndTrueTypeOutlinesOfOneDesignDrawTheSameGlyphs) {
    std::shared_ptr<Font> trueType = Font::Load(kTrueType);
    std::shared_ptr<Font> cff = Font::Load(kOpenTypeCff);
    ASSERT_TRUE(trueType && cff);
    for (char c : std::string("GridparkLoading")) {
        SCOPED_TRACE(std::string(1, c));
        const Font::Glyph& a = trueType->GetGlyph(static_cast<unsigned char>(c));
        const Font::Glyph& b = cff->GetGlyph(static_cast<unsigned char>(c));
        EXPECT_NEAR(a.size.x, b.size.x, 1.0f);
        EXPECT_NEAR(a.size.y, b.size.y, 1.0f);
        EXPECT_NEAR(a.offset.x, b.offset.x, 1.0f);
        EXPECT_NEAR(a.offset.y, b.offset.y, 1.0f);
        EXPECT_NEAR(a.advance, b.advance, 0.5f);
        // The same shape inside the box: a cubic outline measured as lines would not be.
        const int insideA = InsidePixels(*trueType, a), insideB = InsidePixels(*cff, b);
        // Without this, two empty glyphs would agree with 0 against 0 and pass the comparison
        // below.
        EXPECT_GT(insideA, 10);
        // The tolerance grows with the glyph: 100 inside pixels allow a difference of 11. The
        // constant 3 leaves room for small glyphs, where a few edge pixels are a large share.
        EXPECT_NEAR(insideA, insideB, 0.08 * insideA + 3);
    }
}

}  // namespace
}  // namespace engine::test
