// game/foundation/ColorTools.h
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

class ColorTools {
public:
    /// Channels given as 0..255.
    static engine::Color CreateColor(int r, int g, int b, int a);
    /// Hue, saturation and value with alpha 1 (not clamped): a negative h draws the hue, a
    /// negative s draws both saturation and value (ignoring v).
    static engine::Color RandomHSV(float h = -1, float s = -1, float v = -1);
    static engine::Color SetAlpha(engine::Color c, float a) {
        c.a = a;
        return c;
    }
    /// "#RGB", "#RRGGBB", "#RRGGBBAA" (the "#" optional); opaque white for anything else.
    static engine::Color32 HexToColor(std::string_view text);
    /// "#RRGGBBAA" in upper case, channels rounded halves to even.
    static std::string ColorToHex(const engine::Color& c);
};

}  // namespace game
