/*
 * Checks how text is split into lines, aligned and coloured, first as plain geometry and then as
 * pixels. The layout tests build a TextLayout from a string and settings and inspect its lines,
 * bounds and quads, without drawing. The wrapping limits are fractions of a measured width, so
 * they lean little on the exact size of the font's glyphs. The pixel test renders a TextMesh and
 * compares the lit pixels with the bounds the text reports.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextMesh.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

// Font size 10 and height 100 are the base for the numbers in the tests. The font is passed as a
// raw pointer, so the settings do not keep it alive.
TextSettings Settings(float width) {
    TextSettings s;
    s.font = Font::Default().get();
    s.fontSize = 10;
    s.rect = Rect(0, 0, width, 100);
    return s;
}

TEST(TextLayoutTest, DefaultFontShipsWithTheContent) {
    auto font = Font::Default();
    ASSERT_TRUE(font);
    EXPECT_GT(font->GetGlyph('A').size.x, 0);
    // A code point the font lacks gives the replacement glyph instead of nothing.
    const auto& missing = font->GetGlyph(0x10FFFD);
    EXPECT_EQ(missing.uv.x, font->GetGlyph('?').uv.x);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    TextLayout layout;
    layout.Build("aaa bbb ccc", Settings(1000));
    EXPECT_EQ(layout.lineCount(), 1);
    float oneLine = layout.preferredWidth();
    // Two of three similar words need about two thirds of the full width, so 0.7 holds "aaa bbb"
    // and pushes "ccc" to a second line.
    layout.Build("aaa bbb ccc", Settings(oneLine * 0.7f));
    EXPECT_EQ(layout.lineCount(), 2);
    layout.Build("aaa\nbbb", Settings(1000));
    EXPECT_EQ(layout.lineCount(), 2);
    // There is no space to break at: the word itself must be cut, and each piece must stay within
    // the width, give or take 1.
    layout.Build("aaaaaaaaaaaaaaaa", Settings(oneLine * 0.3f));
    EXPECT_GE(layout.lineCount(), 2);
    for (const auto& q : layout.quads()) EXPECT_LE(q.rect.xMax(), oneLine * 0.3f + 1.0f);
    auto spaced = Settings(oneLine * 0.7f);
    spaced.lineSpacing = 2;
    layout.Build("aaa bbb ccc", spaced);
    // Two lines x size 10 x spacing 2 = 40.
    EXPECT_FLOAT_EQ(layout.preferredHeight(), 40);
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    struct Case {
        TextAlignment alignment;
        // Read only for the centred case; the corner cases hold -1 and are checked by their edges.
        float expectedCentreX, expectedCentreY;
    };
    const Case cases[] = {{TextAlignment::UpperLeft, -1, -1},
                          {TextAlignment::MiddleCenter, 100, 50},
                          {TextAlignment::LowerRight, -1, -1}};
    for (const Case& c : cases) {
        auto s = Settings(200);
        s.alignment = c.alignment;
        TextLayout layout;
        layout.Build("Hello", s);
        const Rect& b = layout.bounds();
        if (c.alignment == TextAlignment::UpperLeft) {
            // y grows upwards, so the upper edge is yMax = 100.
            EXPECT_FLOAT_EQ(b.xMin(), 0);
            EXPECT_FLOAT_EQ(b.yMax(), 100);
        } else if (c.alignment == TextAlignment::LowerRight) {
            EXPECT_FLOAT_EQ(b.xMax(), 200);
            EXPECT_FLOAT_EQ(b.yMin(), 0);
        } else {
            EXPECT_NEAR(b.center().x, c.expectedCentreX, 0.01);
            EXPECT_NEAR(b.center().y, c.expectedCentreY, 0.01);
        }
    }
}

TEST(TextLayoutTest, RichTextColoursSizesAndInlineSprites) {
    std::string error;
    auto atlas = SpriteAtlas::Parse(R"({"sprites": [{"name": "Coin", "rect": [0, 0, 4, 4]}]})",
                                    std::make_shared<Texture>(4, 4), "Icons.json", error);
    ASSERT_TRUE(atlas) << error;
    auto s = Settings(1000);
    s.spriteAsset = atlas.get();
    TextLayout layout;
    layout.Build("a<color=#FF0000>b</color><size=20>c</size><sprite name=\"Coin\"><b>", s);
    // Three letters, one sprite and the three characters of "<b>" make 7 quads.
    const auto& q = layout.quads();
    // a, b, c, the sprite, then "<b>" as plain text (an unknown tag).
    ASSERT_EQ(q.size(), 7u);
    EXPECT_EQ(q[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(q[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_GT(q[2].rect.height, q[0].rect.height * 1.5f);
    EXPECT_TRUE(q[3].sprite);
    EXPECT_FALSE(q[4].sprite);
    // An unknown sprite name stays visible as text instead of vanishing.
    layout.Build("<sprite name=\"Nope\">", s);
    EXPECT_GT(layout.quads().size(), 10u);
    // Invalid UTF-8 lays out as replacement glyphs, never reads past the end.
    layout.Build("\xE2\x82", s);
    // 0xE2 opens a three-byte sequence that ends here after two bytes; together they give one
    // glyph.
    EXPECT_EQ(layout.quads().size(), 1u);
}

using TextPixelTest = OffscreenTest;

TEST_F(TextPixelTest, GlyphPixelsLieInsideTheTextRectangle) {
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::Black();
    camGo->transform()->set_position({0, 0, -10});
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->set_text("Hg");
    text->fontSize = 2;
    text->rectSize = {5, 3};
    RenderFrame();
    Bounds b = text->textBounds();
    Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Half brightness separates the glyphs from the black background; the 1 px margin
            // below takes up antialiasing and rounding at the edges.
            if (Pixel(x, y).r < 128) continue;
            bool in = x >= lo.x - 1 && x <= hi.x + 1 && y >= lo.y - 1 && y <= hi.y + 1;
            (in ? inside : outside)++;
        }
    // Guards against a frame with no text, where `outside` would be 0 as well.
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);

    // An outline in the font material widens the lit area.
    text->fontMaterial()->SetFloat("_OutlineWidth", 0.3f);
    text->fontMaterial()->SetColor("_OutlineColor", Color::White());
    RenderFrame();
    // A tolerance of 127 below 255 matches the threshold of 128 behind `inside`, so the two counts
    // can be compared.
    EXPECT_GT(CountNear({255, 255, 255, 255}, 0, 0, kWidth, kHeight, 127), inside);
}

}  // namespace
}  // namespace engine::test
