// game/foundation/ColorTools.cpp
#include "game/foundation/ColorTools.h"

#include <regex>

#include "engine/format/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {
namespace {

// Expects a hex digit and does not check; HexToColor matches its pattern first. "F" gives 15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Reads two digits, so at + 1 must lie inside the text: "1F" is 1 * 16 + 15 = 31.
uint8_t Pair(std::string_view hex, size_t at) {
    return static_cast<uint8_t>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]));
}

}  // namespace

// The float divisor avoids integer division, which would turn 128 into 0 rather than about 0.5.
// Values outside 0..255 are not clamped.
engine::Color ColorTools::CreateColor(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

engine::Color ColorTools::RandomHSV(float h, float s, float v) {
    if (h < 0) h = engine::Random::Range(0.0f, 1.0f);
    if (s < 0) {
        s = engine::Random::Range(0.0f, 1.0f);
        v = engine::Random::Range(0.0f, 1.0f);
    }
    engine::Color c = engine::Color::HSVToRGB(h, s, v, true);
    c.a = 1;
    return c;
}

engine::Color32 ColorTools::HexToColor(std::string_view text) {
    static const std::regex pattern("^#?(?:[0-9a-fA-F]{3,4}){1,2}$");
    const engine::Color32 white(255, 255, 255, 255);
    if (!std::regex_match(text.begin(), text.end(), pattern)) return white;
    // The pattern has ruled out an empty text, so front() has a character to read.
    std::string_view hex = text.front() == '#' ? text.substr(1) : text;
    if (hex.size() < 6) return white;  // the short forms carry no pairs to read
    uint8_t a = hex.size() == 8 ? Pair(hex, 6) : 255;
    return engine::Color32(Pair(hex, 0), Pair(hex, 2), Pair(hex, 4), a);
}

std::string ColorTools::ColorToHex(const engine::Color& c) {
    // Clamped so an HDR channel still gives two digits.
    auto channel = [](float v) {
        return engine::Mathf::Clamp(engine::Mathf::RoundToInt(v * 255.0f), 0, 255);
    };
    // Each channel is two hex digits with a leading zero where needed: 0.2 becomes 51 and prints
    // as "33", 0 prints as "00".
    return engine::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", channel(c.r), channel(c.g), channel(c.b),
                          channel(c.a));
}

}  // namespace game
