// game/foundation/FastPoissonTools.cpp
#include "game/foundation/FastPoissonTools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {

// Grows the scatter outward from one random point: candidates are tried around an active point,
// and a grid of sample indices keeps the distance check local. The same arguments repeat the same
// draws.
std::vector<engine::Vector2> FastPoissonTools::Sample2D(uint32_t seed, float width, float height, float r,
                                                        int k) {
    std::vector<engine::Vector2> samples;
    // Written as !(x > 0) so that NaN is refused too.
    if (!(width > 0) || !(height > 0) || !(r > 0) || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(r))
        return samples;
    // A cell's diagonal equals r, so two points at least r apart do not share a cell and one index
    // per cell is enough. For r = 1 a 10 x 10 area needs 15 x 15 cells.
    const double cell = static_cast<double>(r) / 1.4142135623730951;
    const double rowsD = std::ceil(height / cell), colsD = std::ceil(width / cell);
    // Checked while still in doubles, because converting a value too large for int is undefined.
    if (rowsD * colsD > 1e7) return samples;  // a grid this fine is a caller's mistake, not a scatter
    const int rows = static_cast<int>(rowsD), cols = static_cast<int>(colsD);
    // -1 marks an empty cell; any other value is an index into samples.
    std::vector<int> grid(static_cast<size_t>(rows) * static_cast<size_t>(cols), -1);
    auto cellOf = [&](double v) { return engine::Mathf::FloorToInt(static_cast<float>(v / cell)); };
    auto slot = [&](int row, int col) -> int& { return grid[static_cast<size_t>(row) * cols + col]; };

    engine::Random::InitState(seed);
    engine::Vector2 first(engine::Random::Range(0.0f, 1.0f) * width,
                          engine::Random::Range(0.0f, 1.0f) * height);
    if (first.x >= width) first.x = std::nextafter(width, 0.0f);  // the draw includes 1; the area does not
    if (first.y >= height) first.y = std::nextafter(height, 0.0f);
    samples.push_back(first);
    // Rounding to float can push a point near the far edge into the cell past the last, so both
    // indices are capped.
    slot(std::min(cellOf(first.y), rows - 1), std::min(cellOf(first.x), cols - 1)) = 0;
    std::vector<int> active = {0};

    while (!active.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(active.size()));
        engine::Vector2 origin = samples[static_cast<size_t>(active[static_cast<size_t>(pick)])];
        bool found = false;
        // With k of 0 or less no candidate is tried and only the first point is returned.
        for (int attempt = 0; attempt < k && !found; ++attempt) {
            engine::Vector2 d = engine::Random::InsideUnitCircle();
            float len = d.Magnitude();
            engine::Vector2 unit = len <= 1e-5f ? engine::Vector2::Zero() : d / len;
            // Adding the direction to the disk point moves the candidate to between r and 2r from
            // the origin. With r = 2, d = (0.5, 0) gives an offset of (3, 0).
            engine::Vector2 c = origin + (unit + d) * r;
            if (c.x < 0 || c.x >= width || c.y < 0 || c.y >= height) continue;
            int row = cellOf(c.y), col = cellOf(c.x);
            if (row >= rows || col >= cols || slot(row, col) != -1) continue;
            bool near = false;
            // r is about 1.41 cells, so the window reaches no more than two cells to either side.
            for (int rr = cellOf(c.y - r); rr <= cellOf(c.y + r) && !near; ++rr) {
                for (int cc = cellOf(c.x - r); cc <= cellOf(c.x + r) && !near; ++cc) {
                    if (rr < 0 || cc < 0 || rr >= rows || cc >= cols) continue;
                    int s = slot(rr, cc);
                    if (s >= 0 && engine::Vector2::Distance(samples[static_cast<size_t>(s)], c) < r)
                        near = true;
                }
            }
            if (near) continue;
            slot(row, col) = static_cast<int>(samples.size());
            active.push_back(static_cast<int>(samples.size()));
            samples.push_back(c);
            found = true;
        }
        // A point whose attempts all failed is retired. Each turn either fills an empty cell or
        // retires a point, so the loop ends.
        if (!found) active.erase(active.begin() + pick);
    }
    return samples;
}

std::vector<engine::Vector2> FastPoissonTools::Sample2D(float width, float height, float r, int k) {
    // Local time in 100-nanosecond ticks, low 32 bits.
    const auto& clock = engine::Clock::Current();
    double local = clock.NowUtc() + static_cast<double>(clock.UtcOffsetAt(clock.NowUtcSeconds()));
    // Goes through a signed integer first, since converting a negative double to unsigned is
    // undefined. The low 32 bits wrap about every 429 seconds.
    auto ticks = static_cast<uint64_t>(static_cast<int64_t>(local * 1e7));
    return Sample2D(static_cast<uint32_t>(ticks), width, height, r, k);
}

}  // namespace game
