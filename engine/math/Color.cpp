// engine/math/Color.cpp
#include "engine/math/Color.h"

#include <cmath>

namespace engine {
namespace {

// Converts colours between float channels, bytes, HSV and hex text. ToByte is the single route
// from float to byte, so Color32 and both hex writers round alike. Parsing goes the other way,
// from hex pairs through Color32 to Color. The HSV pair works on a hue circle of six sectors,
// scaled to 0..1 at the interface.
std::uint8_t ToByte(float v) {
    if (std::isnan(v)) return 0;
    // nearbyint in the default rounding mode rounds halves to even: 127.5 -> 128, 128.5 -> 128.
    return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHex(std::string& s, std::uint8_t v) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    s += kDigits[v >> 4];
    s += kDigits[v & 15];
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    float max = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float delta = max - min;
    v = max;
    // Black has no channel to divide by, so its saturation is 0.
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == c.r)
        sector = (c.g - c.b) / delta;
    else if (max == c.g)
        sector = 2.0f + (c.b - c.r) / delta;
    else
        sector = 4.0f + (c.r - c.g) / delta;
    // The sector is negative when red is largest and blue exceeds green: (1, 0, 0.5) gives -0.5, a
    // hue of about -0.083, which the next line wraps to about 0.917.
    h = sector / 6.0f;
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Rounding in Repeat can return exactly 1 for a tiny negative hue, making h 6; the remainder
    // sends that back to sector 0.
    int sector = Mathf::FloorToInt(h) % 6;
    float f = h - std::floor(h);
    // p is the lowest channel, q falls across the sector and t rises. Hue 0.25 with s and v at 1
    // gives sector 1 and f = 0.5, so the result is (0.5, 1, 0).
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (sector) {
        case 0:
            c = {v, t, p};
            break;
        case 1:
            c = {q, v, p};
            break;
        case 2:
            c = {p, v, t};
            break;
        case 3:
            c = {p, q, v};
            break;
        case 4:
            c = {t, p, v};
            break;
        default:
            c = {v, p, q};
            break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    // The size test comes first so that text[0] exists, and the odd lengths guarantee that every
    // digit read below has its partner.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so the seven-character form comes out opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[k] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    // Written only once every pair has parsed, which keeps out unchanged on failure. "#FF8000"
    // arrives here as 255, 128, 0, 255.
    out = Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
    return true;
}

std::string Color::ToHtmlStringRGB(const Color& c) {
    Color32 b(c);
    std::string s;
    AppendHex(s, b.r);
    AppendHex(s, b.g);
    AppendHex(s, b.b);
    return s;
}

std::string Color::ToHtmlStringRGBA(const Color& c) {
    std::string s = ToHtmlStringRGB(c);
    AppendHex(s, Color32(c).a);
    return s;
}

}  // namespace engine
