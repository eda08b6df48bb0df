/*
 * Counts constructions, resets and deletions of a small object to check how a bounded pool reuses
 * it. Up to the bound, objects move between queue and user and are reset on the way; past it, Get
 * still serves but the surplus is destroyed on return.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/RefPool.h"

namespace game {
namespace {

struct Counted : IRef {
    // The counters are shared by the tests, so each test zeroes them before it makes a pool.
    static inline int made = 0, freed = 0, resets = 0, destroys = 0;
    int value = 0;
    Counted() { ++made; }
    ~Counted() override { ++freed; }
    void Reset() override {
        value = 0;
        ++resets;
    }
    void Destroy() override { ++destroys; }
    static void Zero() { made = freed = resets = destroys = 0; }
};

TEST(RefPool, AllocateFillsToTheBoundAndGetReusesFreeObjects) {
    Counted::Zero();
    RefPool<Counted> pool(3);
    pool.Allocate();
    EXPECT_EQ(Counted::made, 3);
    EXPECT_EQ(pool.ToString(), "Ref Count:0  Queue Count:3");
    for (int round = 0; round < 5; ++round) {
        Counted* a = pool.Get();
        a->value = 7;
        pool.Recycle(a);
    }
    EXPECT_EQ(Counted::made, 3);
    // One reset for each round trip; the object made by Allocate is never rebuilt.
    EXPECT_EQ(Counted::resets, 5);
    EXPECT_EQ(pool.GetRefCount(), 3);
    EXPECT_EQ(pool.RefUseCount(), 0);
}

TEST(RefPool, ABurstBeyondTheBoundMakesExtrasAndFreesThemOnReturn) {
    Counted::Zero();
    {
        RefPool<Counted> pool(3);
        pool.Allocate();
        std::vector<Counted*> out;
        // Three come from the queue and the fourth is newly made.
        for (int i = 0; i < 4; ++i) out.push_back(pool.Get());
        EXPECT_EQ(Counted::made, 4);
        EXPECT_EQ(pool.RefUseCount(), 3);  // the extra one is not counted
        EXPECT_EQ(pool.GetRefCount(), 0);
        // Back in reverse order: the extra first.
        for (auto it = out.rbegin(); it != out.rend(); ++it) pool.Recycle(*it);
        // Four objects returned to three places, so one was destroyed and freed.
        EXPECT_EQ(pool.GetRefCount(), 3);
        EXPECT_EQ(pool.RefUseCount(), 0);
        EXPECT_EQ(Counted::destroys, 1);
        EXPECT_EQ(Counted::freed, 1);
        // Add beyond the bound drops the object.
        pool.Add(std::make_unique<Counted>());
        EXPECT_EQ(pool.GetRefCount(), 3);
        EXPECT_EQ(Counted::freed, 2);
    }
    // Leaving the block frees the three still queued: five made, five freed.
    EXPECT_EQ(Counted::freed, Counted::made);
}

}  // namespace
}  // namespace game
