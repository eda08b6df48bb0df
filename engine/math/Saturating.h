// engine/math/Saturating.h
#pragma once
#include <cstdint>
#include <limits>

namespace engine {

/// a + b, held at the int range instead of overflowing: a counter that a saved or a
/// content value drives to its limit stays there.
constexpr int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

/// a × b, held at the int range instead of overflowing.
constexpr int SaturatingMul(int a, int b) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

}  // namespace engine
