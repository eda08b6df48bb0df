// engine/math/RandomSource.h
#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A seedable pseudo-random generator (xorshift128+, seeded through splitmix64). A given seed yields
/// the same sequence on every platform and standard library: all draws are built from the raw 64-bit
/// outputs with integer arithmetic and correctly rounded float operations, never with
/// std::uniform_*_distribution or trigonometry.
class RandomSource {
public:
    /// Seeded from the system's entropy source.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) { InitState(seed); }

    void InitState(std::uint64_t seed);

    /// Raw 64 random bits.
    std::uint64_t NextUInt64();
    /// A non-negative int below the int maximum: [0, 2147483647).
    int Next() { return Range(0, 2147483647); }
    /// [0, max); 0 when max <= 0.
    int Next(int max) { return Range(0, max); }
    /// [min, max); min when max <= min.
    int Next(int min, int max) { return Range(min, max); }
    /// [0, 1), 53 random bits.
    double NextDouble();

    /// [min, max), uniform without modulo bias; min when max <= min.
    int Range(int min, int max);
    /// [min, max], both ends included.
    float Range(float min, float max);
    /// [0, 1], both ends included.
    float Value();
    /// A uniform point inside (or on) the unit circle.
    Vector2 InsideUnitCircle();
    /// A uniform point inside (or on) the unit sphere.
    Vector3 InsideUnitSphere();
    /// A uniform point on the unit sphere.
    Vector3 OnUnitSphere();
    /// A uniformly distributed rotation.
    Quaternion RotationUniform();

private:
    /// [-1, 1], both ends included.
    float Signed() { return Value() * 2.0f - 1.0f; }

    std::uint64_t s0_ = 0;
    std::uint64_t s1_ = 0;
};

}  // namespace engine
