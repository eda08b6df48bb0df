/*
 * Drives an UpdaterManager by hand and checks which updaters run, in what order and from which
 * frame on. Each updater appends its name to the shared g_runs; Frame empties that list, runs one
 * Update pass and returns the names, so an expectation reads as the call order of one frame. A
 * Step's action can add, remove or throw in the middle of the pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/framework/UpdaterManager.h"

namespace game {
namespace {

std::vector<std::string> g_runs;

struct Step : IUpdater {
    std::string name;
    std::function<void()> action;
    explicit Step(std::string n) : name(std::move(n)) {}
    void UpdateLogic(float) override {
        // Recorded before the action runs, so a step that throws still appears in the frame's
        // list.
        g_runs.push_back(name);
        if (action) action();
    }
};

struct UpdaterTest : ::testing::Test {
    UpdaterManager list{8};
    UpdaterTest() {
        list.Init();
        g_runs.clear();
    }
    std::vector<std::string> Frame() {
        g_runs.clear();
        list.Update(0.016f);
        return g_runs;
    }
};

using Runs = std::vector<std::string>;

TEST_F(UpdaterTest, RemovalTakesEffectAtTheEndOfThePass) {
    Step a("a"), b("b"), c("c");
    a.action = [&] { list.Remove(&a); };  // removes itself during its own call
    b.action = [&] { list.Remove(&c); };  // removes one whose turn has not come
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    EXPECT_EQ(Frame(), (Runs{"a", "b", "c"}));
    b.action = nullptr;
    EXPECT_EQ(Frame(), (Runs{"b"}));
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(UpdaterTest, AddedTwiceRunsTwiceAndRemovedTwiceIsSimplyGone) {
    Step a("a"), b("b");
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    EXPECT_EQ(Frame(), (Runs{"a", "b", "a"}));
    // Takes away one of the two registrations, the earlier one: a, b, a becomes b, a after the
    // next pass.
    list.Remove(&a);
    EXPECT_EQ(Frame(), (Runs{"a", "b", "a"}));  // removal waits for the pass
    EXPECT_EQ(Frame(), (Runs{"b", "a"}));
    list.Remove(&b);
    // The second removal finds nothing left to take and must not cost a its place.
    list.Remove(&b);  // registered once, removed twice
    EXPECT_EQ(Frame(), (Runs{"b", "a"}));
    EXPECT_EQ(Frame(), (Runs{"a"}));
}

TEST_F(UpdaterTest, OneAddedDuringThePassRunsFromTheNextFrame) {
    Step a("a"), late("late");
    a.action = [&] {
        // The count is 1 only in the first pass; without this condition every pass would add
        // another entry for late.
        if (list.Count() == 1) list.Add(&late);
    };
    list.Add(&a);
    EXPECT_EQ(Frame(), (Runs{"a"}));
    EXPECT_EQ(Frame(), (Runs{"a", "late"}));
}

TEST_F(UpdaterTest, AThrowingUpdaterIsLoggedAndDroppedAndThePassGoesOn) {
    engine::CapturingLogSink log;
    Step a("a"), bad("bad"), c("c");
    bad.action = [] { throw std::runtime_error("car lost its path"); };
    // Runs after the throw, so a frame with only c left proves both that bad was dropped and that
    // a's removal was carried out.
    c.action = [&] { list.Remove(&a); };
    list.Add(&a);
    list.Add(&bad);
    list.Add(&c);
    EXPECT_EQ(Frame(), (Runs{"a", "bad", "c"}));  // pending removals still happen
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "car lost its path"));
    EXPECT_EQ(Frame(), (Runs{"c"}));
}

struct CarMover : engine::Component, IUpdater {
    GP_OBJECT(CarMover, engine::Component)
public:
    void UpdateLogic(float) override { g_runs.push_back("car"); }
};
GP_REGISTER(CarMover, "CarMover", "Test.CarMover") {}

TEST_F(UpdaterTest, AnUpdaterWhoseObjectWasDestroyedIsNeverCalled) {
    engine::Runtime rt;
    auto* car = engine::GameObject::Create("Car")->AddComponent<CarMover>();
    Step other("other");
    list.Add(car);  // never removed
    list.Add(&other);
    EXPECT_EQ(Frame(), (Runs{"car", "other"}));
    engine::Destroy(car->gameObject());
    // Lets the destruction take effect before the next pass.
    rt.Step(0.016f, 0.016);
    EXPECT_EQ(Frame(), (Runs{"other"}));
    // The dead entry has also left the list, not just been skipped.
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace game
