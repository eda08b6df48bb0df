// engine/math/RandomSource.cpp
#include "engine/math/RandomSource.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t EntropySeed() {
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No entropy device: the clock alone still differs from run to run.
    }
    return seed;
}

}  // namespace

RandomSource::RandomSource() {
    InitState(EntropySeed());
}

void RandomSource::InitState(std::uint64_t seed) {
    std::uint64_t state = seed;
    s0_ = SplitMix64(state);
    s1_ = SplitMix64(state);
    if (s0_ == 0 && s1_ == 0) s1_ = 1;  // the all-zero state would only ever produce zeros
}

std::uint64_t RandomSource::NextUInt64() {
    std::uint64_t x = s0_;
    const std::uint64_t y = s1_;
    s0_ = y;
    x ^= x << 23;
    s1_ = x ^ y ^ (x >> 17) ^ (y >> 26);
    return s1_ + y;
}

double RandomSource::NextDouble() {
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Reject the few top values that would make some results more likely than others.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = NextUInt64();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float RandomSource::Value() {
    // 24 bits over 2^24 - 1 steps: every step is exactly representable and both 0 and 1 can come out.
    return static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
}

float RandomSource::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Rounding can land a hair outside the ends; keep the promise that both ends bound the result.
    return min <= max ? Mathf::Clamp(v, min, max) : Mathf::Clamp(v, max, min);
}

Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Signed(), Signed());
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        Vector3 p(Signed(), Signed(), Signed());
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    // A uniform point of the ball, pushed out to the surface, is uniform on the sphere; points too
    // near the centre are drawn again so the direction stays well defined.
    for (;;) {
        Vector3 p(Signed(), Signed(), Signed());
        float sqr = p.SqrMagnitude();
        if (sqr <= 1.0f && sqr > 1e-6f) return p / Mathf::Sqrt(sqr);
    }
}

Quaternion RandomSource::RotationUniform() {
    // The same trick one dimension up: a uniform unit 4D vector is a uniform rotation.
    for (;;) {
        Quaternion q(Signed(), Signed(), Signed(), Signed());
        float sqr = Quaternion::Dot(q, q);
        if (sqr <= 1.0f && sqr > 1e-6f) {
            float inv = 1.0f / Mathf::Sqrt(sqr);
            return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
        }
    }
}

}  // namespace engine
