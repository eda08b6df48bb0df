// game/foundation/FrameworkTools.h
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Static helpers shared by every subsystem: the int-array text form of the key-value
/// store, random draws from the engine's shared generator, byte packing and parsing.
class FrameworkTools {
public:
    // --- The int-array text form ("3,0,12") ---

    /// Splits at every character of `flag`; empty items stay ("1,,2" gives three items).
    static std::vector<std::string_view> Split(std::string_view text, std::string_view flag);
    /// One int per item; an empty item gives 0. Nullopt when an item is not a signed 32-bit
    /// decimal (white space around and a sign allowed).
    static std::optional<std::vector<int>> stringToIntArray(std::string_view text, std::string_view flag);
    /// Fills the first min(array size, item count) entries; an empty item leaves its entry
    /// alone, items past the array are ignored. False, with the array untouched, when an item
    /// that would be used is not a decimal.
    static bool stringToIntArray(std::string_view text, std::span<int> array, std::string_view flag);
    /// One bool per item ("true"/"false" in any case); an empty item gives false. Nullopt when
    /// an item is neither.
    static std::optional<std::vector<bool>> stringToBoolArray(std::string_view text, std::string_view flag);
    /// The values in decimal joined by ","; an empty array gives the empty text.
    static std::string IntArrayToString(std::span<const int> array);
};

}  // namespace game
