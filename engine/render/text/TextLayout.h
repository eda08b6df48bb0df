// engine/render/text/TextLayout.h
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Font;
class SpriteAtlas;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How a text is laid out inside its rectangle. Sizes are in the rectangle's units (world
/// units for scene texts, canvas units for the UI): `fontSize` is the font's line height.
struct TextSettings {
    Font* font = nullptr;
    float fontSize = 1.0f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::UpperLeft;
    Rect rect{0, 0, 10, 10};   ///< y up; lines start at the top.
    bool wrap = true;          ///< Break lines at spaces to fit the width.
    float lineSpacing = 1.0f;  ///< Multiplies the line height.
    bool richText = true;      ///< <color=...>, <size=...>, <sprite name="...">.
    const SpriteAtlas* spriteAsset = nullptr;
};

/// One quad of laid-out text: a glyph of the font atlas or an inline sprite.
struct TextQuad {
    Rect rect;  ///< In the settings' rectangle space.
    Rect uv;
    Color32 color;
    bool sprite = false;
};

/// Lays out UTF-8 text into quads: rich-text tags, wrapping at spaces (or anywhere in a word
/// wider than the line), explicit line breaks, alignment and line spacing. Unknown tags and
/// unknown sprite names stay as plain text.
class TextLayout {
public:
    void Build(std::string_view text, const TextSettings& settings);

    const std::vector<TextQuad>& quads() const { return quads_; }
    int lineCount() const { return lineCount_; }
    /// The box the laid-out quads and advances cover.
    const Rect& bounds() const { return bounds_; }
    /// Width of the longest line and the height of all lines, unwrapped width if no wrap.
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }

private:
    struct Element {
        std::uint32_t codepoint;  ///< 0 for a sprite.
        int sprite;               ///< Index into the atlas's sprites, or -1.
        Color32 color;
        float size;
    };
    struct Line {
        size_t first, count;
        float width, height, ascent;
    };
    void Parse(std::string_view text, const TextSettings& s);
    float Advance(const Element& e, const TextSettings& s, std::uint32_t previous) const;
    void BreakLines(const TextSettings& s);
    void Emit(const TextSettings& s);

    std::vector<Element> elements_;
    std::vector<Line> lines_;
    std::vector<TextQuad> quads_;
    std::vector<Color32> colorStack_;
    std::vector<float> sizeStack_;
    int lineCount_ = 0;
    Rect bounds_;
    float preferredWidth_ = 0, preferredHeight_ = 0;
};

/// Decodes one UTF-8 code point at `i` and moves past it; invalid bytes give U+FFFD.
std::uint32_t DecodeUtf8(std::string_view text, size_t& i);

}  // namespace engine
