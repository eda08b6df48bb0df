/*
 * Turns a string with optional markup into positioned quads for glyphs and sprites, along with a
 * line count, preferred size and bounds. Build clears the results and runs three passes in a fixed
 * order: Parse resolves tags and UTF-8 into a list of elements, BreakLines cuts that list into
 * measured lines, and Emit places them with y pointing up. Lines refer to elements by index, and
 * sprite elements to the sprite asset by index, so all three passes must see the same settings and
 * an unchanged element list.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/text/Font.h"

namespace engine {

namespace {
constexpr std::uint32_t kReplacement = 0xFFFD;

bool ParseFloat(std::string_view s, float& out) {
    // The whole text must be a number: "12px" fails although from_chars has parsed the 12.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseColor(std::string_view v, Color32& out) {
    v = Unquote(v);
    Color c;
    if (!v.empty() && v[0] == '#') {
        if (!Color::TryParseHtmlString(v, c)) return false;
        out = Color32(c);
        return true;
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named names[] = {{"white", Color::White()}, {"black", Color::Black()},
                                  {"red", Color::Red()},     {"green", Color::Green()},
                                  {"blue", Color::Blue()},   {"yellow", Color::Yellow()}};
    for (const auto& n : names)
        if (v == n.name) {
            out = Color32(n.color);
            return true;
        }
    return false;
}
}  // namespace

// Reads the code point at i, which must be below the text's size, and moves i on by at least one
// byte, so a loop over the text always ends.
std::uint32_t DecodeUtf8(std::string_view t, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra <= 0) {
        ++i;
        return extra == 0 ? b : kReplacement;
    }
    // Keeps the lead byte's payload bits, the mask being 0x0F for a three-byte sequence. E2 82 AC
    // starts as 2, becomes 0x82, then 0x20AC.
    std::uint32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        // A sequence cut short (by the end or a non-continuation byte) is one replacement.
        size_t at = i + static_cast<size_t>(k);
        if (at >= t.size() || (byte(at) & 0xC0) != 0x80) {
            // Stops on the offending byte rather than past it, so the next call decodes it afresh.
            i = at;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(at) & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp > 0x10FFFF ? kReplacement : cp;
}

void TextLayout::Parse(std::string_view text, const TextSettings& s) {
    elements_.clear();
    // The bottom entries come from the settings and are never popped, so back() stays valid and
    // surplus closing tags change nothing.
    colorStack_.assign(1, Color32(s.color));
    sizeStack_.assign(1, s.fontSize);
    size_t i = 0;
    while (i < text.size()) {
        if (s.richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                Color32 c;
                float v = 0;
                // A colour that does not parse falls through to the last branch, which leaves the
                // tag in the text as typed.
                if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    colorStack_.push_back(c);
                } else if (tag == "/color") {
                    if (colorStack_.size() > 1) colorStack_.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    std::string_view value = Unquote(tag.substr(5));
                    bool percent = !value.empty() && value.back() == '%';
                    if (percent) value.remove_suffix(1);
                    handled = ParseFloat(value, v) && v >= 0;
                    // Percentages refer to the settings' size, not the enclosing tag's: with a
                    // fontSize of 20, 150% gives 30 at any nesting.
                    if (handled) sizeStack_.push_back(percent ? s.fontSize * v / 100.0f : v);
                } else if (tag == "/size") {
                    if (sizeStack_.size() > 1) sizeStack_.pop_back();
                } else if (tag.rfind("sprite name=", 0) == 0 && s.spriteAsset) {
                    std::string_view name = Unquote(tag.substr(12));
                    handled = false;
                    const auto& sprites = s.spriteAsset->sprites();
                    for (size_t k = 0; k < sprites.size(); ++k)
                        if (sprites[k]->name == name) {
                            elements_.push_back(
                                {0, static_cast<int>(k), colorStack_.back(), sizeStack_.back()});
                            handled = true;
                            break;
                        }
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        std::uint32_t cp = DecodeUtf8(text, i);
        // Dropping the carriage return makes a CR LF pair a single line break.
        if (cp == '\r') continue;
        elements_.push_back({cp, -1, colorStack_.back(), sizeStack_.back()});
    }
}

float TextLayout::Advance(const Element& e, const TextSettings& s, std::uint32_t previous) const {
    // An element's size is its line height: size 20 in a font whose lineHeight is 40 gives a scale
    // of 0.5.
    const float scale = e.size / s.font->lineHeight();
    if (e.sprite >= 0) {
        const Sprite& sp = *s.spriteAsset->sprites()[static_cast<size_t>(e.sprite)];
        float h = s.font->ascent() * scale;
        return sp.rect().height > 0 ? h * sp.rect().width / sp.rect().height : 0;
    }
    if (e.codepoint == '\n') return 0;
    // previous is 0 at the start of a line and after a sprite, whose code point is 0; neither case
    // is kerned.
    float kern = previous ? s.font->Kerning(previous, e.codepoint) : 0;
    return (s.font->GetGlyph(e.codepoint).advance + kern) * scale;
}

void TextLayout::BreakLines(const TextSettings& s) {
    lines_.clear();
    const size_t none = static_cast<size_t>(-1);
    size_t start = 0, lastSpace = none;
    float x = 0;
    auto widthOf = [&](size_t from, size_t to) {
        float w = 0;
        for (size_t k = from; k < to; ++k)
            w += Advance(elements_[k], s, k > from ? elements_[k - 1].codepoint : 0);
        return w;
    };
    auto push = [&](size_t from, size_t to) { lines_.push_back({from, to - from, 0, 0, 0}); };
    for (size_t i = 0; i < elements_.size(); ++i) {
        const Element& e = elements_[i];
        if (e.codepoint == '\n') {
            push(start, i);
            start = i + 1;
            x = 0;
            lastSpace = none;
            continue;
        }
        float w = Advance(e, s, i > start ? elements_[i - 1].codepoint : 0);
        // A space never forces a break, and i > start lets an element wider than the rectangle
        // stand at the start of a line.
        if (s.wrap && e.codepoint != ' ' && x + w > s.rect.width && i > start) {
            if (lastSpace != none) {
                push(start, lastSpace);
                // The space broken at belongs to neither line. With advances of 4 and a width of
                // 14, "ab cd" overflows at c (12 + 4), giving "ab" and a line that starts at c.
                start = lastSpace + 1;
            } else {
                push(start, i);
                start = i;
            }
            lastSpace = none;
            // Measured again, because the element now first on the line loses its kerning against
            // the one before it.
            x = widthOf(start, i);
            w = Advance(e, s, i > start ? elements_[i - 1].codepoint : 0);
        }
        if (e.codepoint == ' ') lastSpace = i;
        x += w;
    }
    // Runs even with nothing left over, so empty text has one line and a final newline is followed
    // by an empty one.
    push(start, elements_.size());
    for (Line& line : lines_) {
        // Trailing spaces take no room when aligning.
        size_t n = line.count;
        while (n > 0 && elements_[line.first + n - 1].codepoint == ' ') --n;
        line.width = widthOf(line.first, line.first + n);
        float size = 0;
        for (size_t k = 0; k < line.count; ++k) size = std::max(size, elements_[line.first + k].size);
        // An empty line falls back to the settings' size, so blank lines still take up height.
        if (size == 0) size = s.fontSize;
        line.height = size * s.lineSpacing;
        line.ascent = size * s.font->ascent() / s.font->lineHeight();
    }
}

void TextLayout::Emit(const TextSettings& s) {
    float total = 0, widest = 0;
    for (const Line& l : lines_) {
        total += l.height;
        widest = std::max(widest, l.width);
    }
    const int a = static_cast<int>(s.alignment);
    // Alignments are numbered row by row in a grid three wide: 5 gives column 2, right, and row 1,
    // middle.
    const int column = a % 3, row = a / 3;
    float top = row == 0   ? s.rect.yMax()
                : row == 1 ? s.rect.center().y + total * 0.5f
                           : s.rect.yMin() + total;
    float minX = s.rect.xMax(), maxX = s.rect.xMin();
    const float blockTop = top;
    for (const Line& line : lines_) {
        float pen = column == 0   ? s.rect.xMin()
                    : column == 1 ? s.rect.center().x - line.width * 0.5f
                                  : s.rect.xMax() - line.width;
        minX = std::min(minX, pen);
        maxX = std::max(maxX, pen + line.width);
        const float baseline = top - line.ascent;
        for (size_t k = 0; k < line.count; ++k) {
            const Element& e = elements_[line.first + k];
            const float scale = e.size / s.font->lineHeight();
            float advance = Advance(e, s, k > 0 ? elements_[line.first + k - 1].codepoint : 0);
            if (e.sprite >= 0) {
                const Sprite& sp = *s.spriteAsset->sprites()[static_cast<size_t>(e.sprite)];
                float h = s.font->ascent() * scale;
                // descent is negative, so the sprite starts a quarter of it below the baseline.
                // Its tint is white, taking only the alpha of the text colour.
                quads_.push_back({Rect(pen, baseline + s.font->descent() * scale * 0.25f, advance, h),
                                  sp.uvRect(), Color32(255, 255, 255, e.color.a), true});
            } else if (e.codepoint != ' ' && e.codepoint != '\n') {
                const Font::Glyph& g = s.font->GetGlyph(e.codepoint);
                if (g.size.x > 0) {
                    float kern =
                        k > 0 ? s.font->Kerning(elements_[line.first + k - 1].codepoint, e.codepoint) * scale
                              : 0;
                    // The offset gives the quad's top edge while Rect takes the bottom one, so the
                    // height is subtracted below. Kerning shifts the glyph here and is also part
                    // of advance, which keeps the pen in step.
                    float left = pen + kern + g.offset.x * scale, quadTop = baseline + g.offset.y * scale;
                    quads_.push_back(
                        {Rect(left, quadTop - g.size.y * scale, g.size.x * scale, g.size.y * scale), g.uv,
                         e.color, false});
                }
            }
            pen += advance;
        }
        top -= line.height;
    }
    lineCount_ = static_cast<int>(lines_.size());
    preferredWidth_ = widest;
    preferredHeight_ = total;
    bounds_ = lines_.empty() ? Rect() : Rect::MinMaxRect(minX, blockTop - total, maxX, blockTop);
}

void TextLayout::Build(std::string_view text, const TextSettings& settings) {
    quads_.clear();
    lines_.clear();
    lineCount_ = 0;
    bounds_ = Rect();
    preferredWidth_ = preferredHeight_ = 0;
    // Leaves the cleared, empty result. A line height of 0 would become a divisor in all the scale
    // computations.
    if (!settings.font || settings.font->lineHeight() <= 0) return;
    Parse(text, settings);
    BreakLines(settings);
    Emit(settings);
}

}  // namespace engine
