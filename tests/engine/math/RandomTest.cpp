// tests/engine/math/RandomTest.cpp
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"

using engine::Quaternion;
using engine::Random;
using engine::RandomSource;
using engine::Vector2;
using engine::Vector3;

TEST(RandomSource, SameSeedSameSequence) {
    RandomSource a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint64_t va = a.NextUInt64();
        EXPECT_EQ(va, b.NextUInt64());
        // The |= does not short-circuit, so c draws on every pass and stays in step with a and b.
        differs |= va != c.NextUInt64();
    }
    EXPECT_TRUE(differs);
    // Reseeding after 100 draws must discard the old position in the sequence. Each pair below
    // draws in the same order on both sides.
    a.InitState(7);
    b.InitState(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_EQ(a.Value(), b.Value());
    EXPECT_EQ(a.OnUnitSphere(), b.OnUnitSphere());
}

TEST(RandomSource, SequenceIsPinned) {
    // Saved seeds and replays depend on these exact numbers: they must not change between
    // platforms, compilers or releases.
    RandomSource r(42);
    const std::vector<int> expected = {487378, 200875, 577270, 12240, 892691, 953800, 753136, 522294};
    std::vector<int> got;
    for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(r.Range(0, 1000000));
    EXPECT_EQ(got, expected);
    // A fresh generator is needed because r has already used up eight draws. The exact comparison
    // pins the conversion to float as well.
    RandomSource f(42);
    EXPECT_EQ(f.Value(), 0.684071958f);
}

TEST(RandomSource, IntRangesExcludeMaxAndHitEveryValue) {
    RandomSource r(99);
    int counts[10] = {};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        int v = r.Range(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LT(v, 5);
        // Results from -5 to 4 map to indexes 0 to 9. The ASSERTs above leave the test first, so a
        // bad value cannot write outside the array.
        ++counts[v + 5];
    }
    // Each bucket expects 10000 hits, give or take 1000, so a value that never came up would fail
    // here too.
    for (int c : counts) EXPECT_NEAR(c, draws / 10, draws / 100);  // roughly uniform
    // An empty or reversed range yields its first argument, and a zero or negative limit yields 0.
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-4), 0);
    for (int i = 0; i < 1000; ++i) {
        int wide = r.Range(INT_MIN, INT_MAX);  // a span wider than int
        EXPECT_LT(wide, INT_MAX);
        EXPECT_GE(r.Next(), 0);
        int n = r.Next(10, 20);
        EXPECT_TRUE(n >= 10 && n < 20);
        double d = r.NextDouble();
        EXPECT_TRUE(d >= 0.0 && d < 1.0);
    }
}

TEST(RandomSource, FloatRangesIncludeBothEnds) {
    RandomSource r(5);
    // The extremes start swapped so that the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float f = r.Range(0.1f, 0.7f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.7f);
    }
    // About 20 of the 200000 draws should fall below 1e-4. This shows that draws come close to the
    // ends, not that exactly 0 or 1 turns up.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomSource, GeometricDraws) {
    RandomSource r(11);
    Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_LE(r.InsideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_LE(r.InsideUnitSphere().SqrMagnitude(), 1.0f);
        Vector3 on = r.OnUnitSphere();
        EXPECT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
        sum += on;
        Quaternion q = r.RotationUniform();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Evenly spread unit vectors cancel out: the mean of 5000 has a typical length near 0.014,
    // well under the limit.
    EXPECT_LT((sum / 5000.0f).Magnitude(), 0.05f);  // no favoured direction
}

TEST(Random, GlobalGeneratorIsSeedable) {
    Random::InitState(2024);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0.0f, 10.0f));
    int n = Random::Range(0, 6);
    Vector2 p = Random::InsideUnitCircle();
    Random::InitState(2024);
    // The replay repeats the calls in their first order, since a draw's result depends on the
    // draws before it.
    for (float v : first) EXPECT_EQ(Random::Range(0.0f, 10.0f), v);
    EXPECT_EQ(Random::Range(0, 6), n);
    EXPECT_EQ(Random::InsideUnitCircle(), p);
    // The global generator is the same algorithm as an instance with that seed.
    RandomSource own(2024);
    EXPECT_EQ(own.Range(0.0f, 10.0f), first[0]);
}
