// game/foundation/StringExtents.h
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Number texts in the game's fixed formats (invariant culture).
class StringExtents {
public:
    static const std::array<std::string_view, 4> string_Rank_Map;
    static const std::array<std::string_view, 5> string_N_Map;
    static const std::array<std::string_view, 5> string_D_Map;
    static const std::array<std::string_view, 5> string_F_Map;

    /// At least n digits, zero-padded ("D" + n); -5 with 2 gives -05. n is clamped to 0..4.
    static std::string ToD(int64_t value, int n);
    /// Fixed-point text with n decimals; n clamped to 0..4.
    static std::string ToF(double value, int n);
    /// Group-separated text ("{0:N" + n + "}" from the table); n clamped to 0..4.
    static std::string ToN(double value, int n);
    /// 1ST, 2ND, 3RD, then TH: the suffix at clamp(value + offset, 0, 3).
    static std::string ToRank(int value, int offset = -1);
    /// "( key : value )\r\n" for each pair in key order.
    static std::string ToDicStr(const std::map<std::string, std::string>& dictionary);
    /// Split at ","; empty items give 0. False (and `out` untouched) when an item is not a number.
    static bool ToFloatArray(std::string_view text, std::vector<float>& out);
    /// Every match of the pattern, joined in order; an invalid pattern gives empty text.
    static std::string RegexFileter(const std::string& text, const std::string& pattern);

    /// An absolute file path as a project path: the project folder (the one holding the content
    /// folder) and its "/" taken off the front, so ".../project/content/UI/a.json" gives
    /// "content/UI/a.json". A path outside the project comes back unchanged.
    static std::string Format2AssetPath(std::string_view filePath);
    /// A project path ("content/UI/a.json") as an absolute path under the project folder.
    static std::string AssetPath2Real(std::string_view filePath);
};

}  // namespace game
