// tools/levels/model/CellMask.h
#pragma once
#include <cstdint>

namespace levels {

/// One bit per cell id (x + y * rows); a level holds at most 100 cells.
__extension__ typedef unsigned __int128 CellMask;

inline constexpr CellMask Bit(int id) {
    return CellMask{1} << id;
}
inline constexpr bool Has(CellMask m, int id) {
    return ((m >> id) & 1) != 0;
}
inline int Count(CellMask m) {
    return __builtin_popcountll(static_cast<uint64_t>(m)) +
           __builtin_popcountll(static_cast<uint64_t>(m >> 64));
}
/// Lowest set cell id; the mask must not be empty.
inline int Lowest(CellMask m) {
    const auto lo = static_cast<uint64_t>(m);
    return lo ? __builtin_ctzll(lo) : 64 + __builtin_ctzll(static_cast<uint64_t>(m >> 64));
}

}  // namespace levels
