/*
 * Gives pieces their own colours and symbols, and picks a readable ink for a background. SetColor
 * and SetMark write to the listed renderers and texts, while the static functions choose values
 * and keep no state between calls beyond their constant tables. A level index goes through the
 * colour and symbol tables, and InkOn compares two inks by Contrast, which rests on Luminance.
 */
#include "game/gameplay/PieceTint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"

namespace game {

GP_REGISTER(PieceTint, "PieceTint", "PieceTint") {
    t.Field("renderers", &PieceTint::renderers);
    t.Field("marks", &PieceTint::marks);
}

void PieceTint::SetColor(const engine::Color& color) {
    // The property id is looked up once and reused by later calls.
    static const int colorId = engine::ShaderProperty::ToId("_Color");
    for (const auto& ref : renderers) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        engine::MaterialPropertyBlock block;
        // The current block is read first so that writing it back changes the colour and keeps the
        // other overrides.
        r->GetPropertyBlock(block);
        block.SetColor(colorId, color);
        r->SetPropertyBlock(block);
    }
}

void PieceTint::SetMark(const std::string& symbol) {
    for (const auto& ref : marks)
        if (engine::TextMesh* mark = ref.get()) mark->set_text(symbol);
}

const std::string& PieceTint::KeySymbol(int index) {
    // Filled shapes of the shipped font, told apart by outline alone.
    static const std::array<std::string, 5> symbols{"\u25CF", "\u25B2", "\u25A0", "\u25C6", "\u2605"};
    // Negative indices count as 0 and larger ones wrap, so 7 gives 7 % 5 = 2, the third symbol.
    return symbols[static_cast<size_t>(index < 0 ? 0 : index) % symbols.size()];
}

engine::Color PieceTint::KeyColor(int index) {
    // Far apart in hue and bright on the grey road, in the order keys are introduced.
    static const std::array<engine::Color, 5> palette{
        engine::Color(1.00f, 0.82f, 0.25f, 1),  // gold
        engine::Color(0.20f, 0.85f, 1.00f, 1),  // cyan
        engine::Color(0.95f, 0.35f, 0.95f, 1),  // magenta
        engine::Color(0.55f, 0.95f, 0.25f, 1),  // lime
        engine::Color(1.00f, 0.55f, 0.15f, 1),  // orange
    };
    // This table is as long as the one for symbols, so both repeat together: key 5 looks like key
    // 0 in colour and in shape.
    return palette[static_cast<size_t>(index < 0 ? 0 : index) % palette.size()];
}

engine::Color PieceTint::CarColor(int index) {
    static const std::array<engine::Color, 9> palette{
        engine::Color(0xE6 / 255.0f, 0x9F / 255.0f, 0x00 / 255.0f, 1),  // orange
        engine::Color(0x56 / 255.0f, 0xB4 / 255.0f, 0xE9 / 255.0f, 1),  // sky blue
        engine::Color(0x00 / 255.0f, 0x9E / 255.0f, 0x73 / 255.0f, 1),  // bluish green
        engine::Color(0xF0 / 255.0f, 0xE4 / 255.0f, 0x42 / 255.0f, 1),  // yellow
        engine::Color(0x00 / 255.0f, 0x72 / 255.0f, 0xB2 / 255.0f, 1),  // blue
        engine::Color(0xD5 / 255.0f, 0x5E / 255.0f, 0x00 / 255.0f, 1),  // vermillion
        engine::Color(0xCC / 255.0f, 0x79 / 255.0f, 0xA7 / 255.0f, 1),  // reddish purple
        engine::Color(1, 1, 1, 1),                                      // white
        engine::Color(0x4D / 255.0f, 0x4D / 255.0f, 0x4D / 255.0f, 1),  // dark grey
    };
    // Index 10 wraps to 10 % 9 = 1, sky blue.
    return palette[static_cast<size_t>(index < 0 ? 0 : index) % palette.size()];
}

namespace {

// Relative luminance from 0 for black to 1 for white. The channels are made linear before
// weighting, and alpha is ignored.
float Luminance(const engine::Color& c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

float PieceTint::Contrast(const engine::Color& a, const engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The order of the arguments does not matter. The 0.05 keeps black from dividing by zero and
    // sets the top of the range: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color PieceTint::InkOn(const engine::Color& back) {
    static const engine::Color dark(0x0B / 255.0f, 0x0E / 255.0f, 0x16 / 255.0f, 1);  // reads on vermillion too
    static const engine::Color white(1, 1, 1, 1);
    // A tie goes to the dark ink. On the dark grey car colour white wins, with about 8.5 against
    // 2.3.
    return Contrast(dark, back) >= Contrast(white, back) ? dark : white;
}

}  // namespace game
