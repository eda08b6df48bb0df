// tools/levels/levelgen/LevelGenerator.h
#pragma once
#include <cstdint>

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

/// Makes levels to the difficulty curve from one seed: random layouts drawn to each level's
/// spec, kept only when the exact solver finds them solvable with the wanted optimum and the
/// mechanic of the stage really matters (a gate walls a car off, a bomb forces an order).
class LevelGenerator {
public:
    explicit LevelGenerator(uint64_t seed) : rng_(seed) {}
    MadeLevel Make(int index, int count);

private:
    bool TryLayout(const LevelSpec& spec, MadeLevel& out);
    bool AddBombs(const LevelSpec& spec, MadeLevel& out);
    Random rng_;
};

}  // namespace levels
