// game/foundation/FastPoissonTools.h
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace game {

/// Poisson-disk sampling: points scattered in a rectangle, no two closer than r.
class FastPoissonTools {
public:
    /// Seeds the engine's shared generator with `seed` (every later draw follows from it),
    /// then samples with up to k candidates per point. Points lie in [0, width) x [0, height),
    /// in the order they were accepted. A non-positive or non-finite size or r gives no points.
    static std::vector<engine::Vector2> Sample2D(uint32_t seed, float width, float height, float r, int k);
    /// As above, seeded from the clock.
    static std::vector<engine::Vector2> Sample2D(float width, float height, float r, int k);
};

}  // namespace game
