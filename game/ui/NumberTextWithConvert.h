// game/ui/NumberTextWithConvert.h
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/ui/NumberText.h"

namespace game {

/// A NumberText that shortens large values with suffixes (1500 as 1.5K); `floatlen` is ignored.
class NumberTextWithConvert : public NumberText {
    GP_OBJECT(NumberTextWithConvert, NumberText)

public:
    static constexpr std::array<std::string_view, 8> NumberConvert_EN{"", "K", "M", "B", "T", "Qa", "Qi", "Sx"};
    static constexpr std::array<std::string_view, 6> NumberConvert_CN{"", "万", "亿", "兆", "京", "垓"};

    std::string FormatNumber(float value) override { return NumberFormatByFlag(value); }
    std::string NumberFormatByFlag(float value) const { return NumberFormat(value, NumberConvert_EN, 1000); }

    /// Divides by `step` while the value is at least `step` and a larger suffix is left, then
    /// writes at most two decimals and the suffix. Past the last suffix the value keeps it
    /// (10^24 shows 1000Sx).
    static std::string NumberFormat(float value, std::span<const std::string_view> suffixes, int step);
};

/// A NumberText that shows two numbers through one format; setting `number` empties the text.
class NumberText_Two : public NumberText {
    GP_OBJECT(NumberText_Two, NumberText)

public:
    std::string FormatString() override { return {}; }
};

}  // namespace game
