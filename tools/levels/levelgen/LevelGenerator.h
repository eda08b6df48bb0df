// tools/levels/levelgen/LevelGenerator.h
#pragma once
#include <cstdint>
#include <optional>

#include "tools/levels/levelgen/DifficultyCurve.h"
#include "tools/levels/levelgen/Random.h"
#include "tools/levels/model/LevelJsonData.h"
#include "tools/levels/model/Solver.h"

namespace levels {

/// A made level and how it solves.
struct MadeLevel {
    LevelJsonData level;
    Solution solution;
    int attempts = 0;  ///< random layouts tried before one fitted its spec
};

/// Makes levels to the difficulty curve: random layouts drawn to each level's spec, kept
/// only when the exact solver finds the wanted minimum and extra moves within a search
/// budget and each mechanic of the level really matters. Every level draws from a random
/// sequence of its own (the seed and its index), so levels can be made in any order, or
/// side by side, and always come out the same.
class LevelGenerator {
public:
    /// States one search of a layout may expand; a layout that needs more is dropped, which
    /// keeps the checker quick over the whole set.
    static constexpr uint64_t kNodeBudget = 5000;

    explicit LevelGenerator(uint64_t seed) : seed_(seed) {}
    MadeLevel Make(int index, int count) const;

private:
    std::optional<LevelJsonData> Layout(const LevelSpec& spec, Random& rng) const;
    std::optional<MadeLevel> Judge(const LevelSpec& spec, LevelJsonData level, Random& rng) const;
    bool AddBombs(const LevelSpec& spec, MadeLevel& made, Random& rng) const;
    uint64_t seed_;
};

}  // namespace levels
