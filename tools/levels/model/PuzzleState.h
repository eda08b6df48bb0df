// tools/levels/model/PuzzleState.h
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

#include "tools/levels/model/LevelValidator.h"

namespace levels {

/// Everything of a board in play that later moves depend on, apart from the moves used:
/// each car's cell, which cars have moved (a key opens its gates on its carrier's first move)
/// and which have reached their target once (that kills the bomb they carry).
struct PuzzleState {
    std::array<uint8_t, kMaxCars> cell{};  ///< cell id per car; unused slots stay 0
    uint16_t moved = 0;                    ///< per car: has moved (kept for key carriers only)
    uint16_t arrived = 0;                  ///< per car: has been home (kept for bomb carriers only)

    friend bool operator==(const PuzzleState& a, const PuzzleState& b) {
        return std::memcmp(a.cell.data(), b.cell.data(), kMaxCars) == 0 && a.moved == b.moved &&
               a.arrived == b.arrived;
    }
};

struct PuzzleStateHash {
    size_t operator()(const PuzzleState& s) const {
        uint64_t a, b;
        std::memcpy(&a, s.cell.data(), 8);
        std::memcpy(&b, s.cell.data() + 8, 8);
        uint64_t h = a * 0x9E3779B97F4A7C15ull;
        h ^= (b + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2)) * 0xBF58476D1CE4E5B9ull;
        h ^= (uint64_t{s.moved} << 16 | s.arrived) * 0x94D049BB133111EBull;
        return static_cast<size_t>(h ^ (h >> 31));
    }
};

}  // namespace levels
