// tools/levels/levelgen/Random.h
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

/// A small seeded generator (splitmix64) whose sequence is the same on every platform, so a
/// seed always makes the same level set.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    /// The seed of stream `n` of a seed: the streams of one seed do not overlap in practice
    /// (their starts are hashed apart, not stepped apart along one sequence).
    static uint64_t ForStream(uint64_t seed, uint64_t n) {
        Random mix(seed ^ (n * 0xD1B54A32D192ED03ull));
        mix.Next();
        return mix.Next() ^ Random(n + 0x632BE59BD9B4E019ull).Next();
    }
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// A whole number in [lo, hi].
    int Range(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
    }
    bool Chance(int percent) { return Range(1, 100) <= percent; }
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Next() % i)]);
    }

private:
    uint64_t state_;
};

}  // namespace levels
