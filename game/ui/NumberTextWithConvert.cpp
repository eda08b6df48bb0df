// game/ui/NumberTextWithConvert.cpp
#include "game/ui/NumberTextWithConvert.h"

#include "engine/format/Format.h"

namespace game {

GP_REGISTER(NumberTextWithConvert, "NumberTextWithConvert", "Game.UI.NumberTextWithConvert") {}
GP_REGISTER(NumberText_Two, "NumberText_Two", "Game.UI.NumberText_Two") {}

std::string NumberTextWithConvert::NumberFormat(float value, std::span<const std::string_view> suffixes, int step) {
    size_t i = 0;
    const float s = static_cast<float>(step);
    // A step of 1 or less would not shrink the value, and 0 would divide by zero, so such steps
    // leave it undivided with the first suffix.
    if (suffixes.size() > 1 && step > 1 && value >= s) {
        do {
            ++i;
            // 1500000 with step 1000 goes to 1500, then 1.5, leaving i at 2: "1.5M".
            value /= s;
        } while (i + 1 < suffixes.size() && value >= s);
    }
    std::string out = engine::FormatValue(value, "0.##");
    if (!suffixes.empty()) out += suffixes[i];
    return out;
}

}  // namespace game
