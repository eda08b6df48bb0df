// tests/game/foundation/TimerCountdownTest.cpp
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "game/foundation/TimeChecker.h"
#include "game/foundation/TimeTools.h"
#include "game/foundation/TimerCountdown.h"

namespace game {
namespace {

// Drives the TimerCountdown ticker and its nodes through ticks, pauses and whole restarts, with a
// scripted wall clock in place of the real one. A node is registered, begun by key, and then moved
// on by Step, which takes one second off each running node and sends the end and step notices;
// after a pause or a restart the time left is worked out from the wall clock instead. The
// key-value store carries the countdowns from one Session to the next. The last test covers
// TimeChecker, which runs on real time and needs no ticker.
constexpr double kStart = 1767225600;  // 2026-01-01 00:00 UTC
constexpr int kPeriod = 300;

/// Counts its end hook calls and can restart itself from the hook.
class CountingNode : public TimerCountdownNode {
public:
    using TimerCountdownNode::TimerCountdownNode;
    // Ends met in play and ends found at registration are counted apart, so a test can tell which
    // path called the hook.
    int ends = 0, initEnds = 0;
    int restartWith = 0;
    bool throwOnEnd = false;

protected:
    // The count goes up before the hook throws or restarts, so a call that fails is counted too. A
    // restart is limited to ends in play.
    void OnEnd(bool isInit) override {
        (isInit ? initEnds : ends) += 1;
        if (throwOnEnd) throw std::runtime_error("broken hook");
        if (restartWith > 0 && !isInit) root->Begin(key, restartWith);
    }
};

/// An energy-style countdown: each period adds one point up to a cap and starts the next;
/// at registration it catches up on the periods that passed while the game was closed,
/// leaving the node running but unlisted when exactly one period passed.
class EnergyNode : public TimerCountdownNode {
public:
    // The energy lives in this object alone and is not stored, so a node made for a new launch
    // starts again from the value passed here.
    EnergyNode(int energy_, int cap_) : TimerCountdownNode("Power"), energy(energy_), cap(cap_) {}
    int energy, cap;

    // Keeps one rule: below the cap a period is running, at the cap none is. A node already in
    // Loop below the cap is left alone, so its time is not reset, and n = 0 applies the rule
    // without adding energy.
    void UpdatePower(int n) {
        energy = std::clamp(energy + n, 0, cap);
        if (energy >= cap && status == TimerCountdownStatus::Loop)
            Stop();
        else if (energy < cap && status != TimerCountdownStatus::Loop)
            root->Begin(key, kPeriod);
    }

protected:
    // Relies on the ended node having left Loop before the hook runs; otherwise UpdatePower would
    // take it for running and begin no new period.
    void OnEnd(bool) override { UpdatePower(1); }
    void OnInit() override {
        if (status != TimerCountdownStatus::Loop) return;
        int64_t now = TimeTools::TimeStampSnd();
        int64_t elapsed = now - timestamp;
        // The period is still open: after 120 of 300 seconds, 180 are left. The node has to list
        // itself here so that the ticker steps it.
        if (elapsed < time) {
            countdown = static_cast<int>(time - elapsed);
            root->AddToUpdate(this);
            return;
        }
        if (elapsed <= kPeriod) return;  // left in Loop, off the running list
        // Grants no more points than fit under the cap: 420 seconds give 1 full period, while 1500
        // seconds give 5, of which 3 energy and a cap of 5 leave room for 2.
        int n = std::min(static_cast<int>(elapsed / kPeriod), cap - energy);
        UpdatePower(n);
        // The node came in as Loop, so UpdatePower either stopped it at the cap or left it
        // untouched; still being in Loop means that a period is partly used.
        if (status == TimerCountdownStatus::Loop) {
            int64_t rest = elapsed - static_cast<int64_t>(n) * kPeriod;
            countdown = static_cast<int>(kPeriod - rest);
            // Moves the start to that of the open period. For 420 seconds the rest is 120, the
            // countdown 180 and the stamp now - 120, so measuring from it later does not count the
            // granted period again.
            timestamp = now - rest;
            root->AddToUpdate(this);
        }
    }
};

class TimerCountdownTest : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::CloseMain(); }
    void TearDown() override { engine::KeyValueStore::CloseMain(); }

    /// One launch of the game: a runtime with the ticker on a root object.
    struct Session {
        engine::Runtime rt;
        TimerCountdown* ticker = nullptr;
        // The runtime is built first, so it exists when the object is created. A Session must end
        // before the next one starts, which is why the tests close the first launch in a block of
        // its own.
        Session() { ticker = engine::GameObject::Create("Ticker")->AddComponent<TimerCountdown>(); }
    };

    // Declared before the scope that refers to it, so that it also outlives that scope.
    engine::ScriptedClock clock{kStart};
    engine::ScopedClock scope{clock};
};

TEST_F(TimerCountdownTest, SurvivesARestart) {
    struct Case {
        int closedFor;
        bool running;
        int countdown;
        int initEnds;  // end hook calls with isInit at registration
    };
    // Closed for less than a period, for exactly one and for more. From exactly 300 seconds on the
    // node is over and its end hook runs once, at registration.
    const Case cases[] = {{120, true, 180, 0}, {kPeriod, false, 0, 1}, {420, false, 0, 1}};
    for (const Case& c : cases) {
        engine::KeyValueStore::Main().DeleteAll();
        // The case before moved the clock on, so each case starts from the same time.
        clock.Set(kStart);
        {
            Session s;
            s.ticker->RegisterNode(std::make_unique<CountingNode>("Box"));
            s.ticker->Begin("Box", kPeriod);
            s.ticker->OnApplicationQuit();
        }
        EXPECT_EQ(TimerCountdown::I, nullptr);
        // Time passes while no ticker exists, so only the wall clock can tell the new launch how
        // long it was closed.
        clock.Advance(c.closedFor);
        Session s;
        auto* node =
            static_cast<CountingNode*>(s.ticker->RegisterNode(std::make_unique<CountingNode>("Box")));
        EXPECT_EQ(s.ticker->IsRunning(node), c.running) << c.closedFor;
        EXPECT_EQ(node->status, c.running ? TimerCountdownStatus::Loop : TimerCountdownStatus::Over)
            << c.closedFor;
        if (c.running) {
            EXPECT_EQ(node->countdown, c.countdown) << c.closedFor;
        }
        EXPECT_EQ(node->initEnds, c.initEnds) << c.closedFor;
        // The end belongs to the time the game was closed, so it arrives with isInit set and is
        // not counted as an end in play.
        EXPECT_EQ(node->ends, 0) << c.closedFor;
    }
}

TEST_F(TimerCountdownTest, EnergyCatchUpAcrossARestart) {
    struct Case {
        int closedFor;
        int energyAtRegistration;
        int energyAfterFirstTick;
        int countdownAfterFirstTick;
    };
    // The tick after registration takes one more second, hence 179 where 180 were left. At exactly
    // one period the point comes with that tick, and a fresh period of 300 begins.
    const Case cases[] = {
        {120, 3, 3, 179},
        {kPeriod, 3, 4, kPeriod},  // exactly one period: ends at the first tick instead of stalling
        {420, 4, 4, 179},
        {5 * kPeriod, 5, 5, 0},  // capped: stopped
    };
    for (const Case& c : cases) {
        engine::KeyValueStore::Main().DeleteAll();
        clock.Set(kStart);
        {
            Session s;
            auto* energy =
                static_cast<EnergyNode*>(s.ticker->RegisterNode(std::make_unique<EnergyNode>(3, 5)));
            energy->UpdatePower(0);  // below the cap: begins a period
            s.ticker->OnApplicationPause(true);
        }
        clock.Advance(c.closedFor);
        Session s;
        // Built with 3 again, as the energy is not stored: whatever is above 3 afterwards comes
        // from the catch-up or the tick.
        auto* energy = static_cast<EnergyNode*>(s.ticker->RegisterNode(std::make_unique<EnergyNode>(3, 5)));
        EXPECT_EQ(energy->energy, c.energyAtRegistration) << c.closedFor;
        s.ticker->Step();
        EXPECT_EQ(energy->energy, c.energyAfterFirstTick) << c.closedFor;
        bool running = c.energyAfterFirstTick < 5;
        EXPECT_EQ(s.ticker->IsRunning(energy), running) << c.closedFor;
        if (running) {
            EXPECT_EQ(energy->countdown, c.countdownAfterFirstTick) << c.closedFor;
        }
    }
}

// Three times the length passes in the background, yet the countdown ends once and does not repeat
// for each missed span.
TEST_F(TimerCountdownTest, ResumeAfterManyPeriodsEndsOnce) {
    Session s;
    auto* node = static_cast<CountingNode*>(s.ticker->RegisterNode(std::make_unique<CountingNode>("Box")));
    s.ticker->Begin("Box", 60);
    s.ticker->OnApplicationPause(true);
    clock.Advance(3 * 60);
    s.ticker->OnApplicationPause(false);
    EXPECT_EQ(node->ends, 1);
    EXPECT_FALSE(s.ticker->IsRunning(node));

    s.ticker->Begin("Box", 60);
    clock.Advance(25);
    // No tick ran, so the 35 comes from the wall clock: 60 seconds less the 25 that passed.
    s.ticker->OnApplicationPause(false);
    EXPECT_EQ(node->countdown, 35);
}

// B ends between A and C and leaves the running list during the tick. C must still be stepped in
// that same tick, neither skipped nor put off.
TEST_F(TimerCountdownTest, ATickStepsEveryRunningNodeWhenOneEnds) {
    Session s;
    for (const char* key : {"A", "B", "C"}) s.ticker->RegisterNode(std::make_unique<CountingNode>(key));
    s.ticker->Begin("A", 5);
    s.ticker->Begin("B", 1);
    s.ticker->Begin("C", 5);
    int steps = 0;
    s.ticker->OnStep.Add([&](const std::string&, TimerCountdownNode&) { ++steps; });
    s.ticker->Step();
    EXPECT_EQ(steps, 3);  // B's notice too, though it has just ended
    EXPECT_EQ(s.ticker->GetNode("A")->countdown, 4);
    EXPECT_EQ(s.ticker->GetNode("C")->countdown, 4);
    EXPECT_EQ(s.ticker->GetNode("B")->status, TimerCountdownStatus::Over);
    EXPECT_EQ(s.ticker->UpdateNodeList.size(), 2u);
}

// A is stepped first, and its end or step notice stops B, which was due to end in the same tick.
// The stop has to take effect at once, so B gets no step, no end hook and no notice.
TEST_F(TimerCountdownTest, ACountdownStoppedByAListenerWithinTheTickIsNotStepped) {
    for (bool byEnd : {true, false}) {
        Session s;
        for (const char* key : {"A", "B"}) s.ticker->RegisterNode(std::make_unique<CountingNode>(key));
        s.ticker->Begin("A", 1);
        s.ticker->Begin("B", 1);
        auto* b = static_cast<CountingNode*>(s.ticker->GetNode("B"));
        int stepsOfB = 0;
        (byEnd ? s.ticker->OnEnd : s.ticker->OnStep).Add([&](const std::string& key, TimerCountdownNode&) {
            if (key == "A") b->Stop();
        });
        s.ticker->OnStep.Add([&](const std::string& key, TimerCountdownNode&) { stepsOfB += key == "B"; });
        s.ticker->Step();
        // Still 1, so B was over because of the stop and not because its time ran out.
        EXPECT_EQ(b->countdown, 1) << byEnd;
        EXPECT_EQ(b->ends, 0) << byEnd;
        EXPECT_EQ(stepsOfB, 0) << byEnd;
        EXPECT_EQ(b->status, TimerCountdownStatus::Over) << byEnd;
        EXPECT_TRUE(s.ticker->UpdateNodeList.empty()) << byEnd;
    }
}

// The end hook calls Begin while the tick is still handling the node. The new run has to survive
// the rest of that tick: the node stays listed, and the notices that follow see the full 10
// seconds, with none taken off yet.
TEST_F(TimerCountdownTest, ARestartFromTheEndHookStaysListedOnce) {
    Session s;
    auto* node = static_cast<CountingNode*>(s.ticker->RegisterNode(std::make_unique<CountingNode>("Box")));
    node->restartWith = 10;
    // Left empty when no notice comes, so a missing call fails the comparison too.
    std::optional<int> seenAtStep, seenAtEnd;
    s.ticker->OnStep.Add([&](const std::string&, TimerCountdownNode& n) { seenAtStep = n.countdown; });
    s.ticker->OnEnd.Add([&](const std::string&, TimerCountdownNode& n) {
        seenAtEnd = n.status == TimerCountdownStatus::Loop ? n.countdown : -1;
    });
    s.ticker->Begin("Box", 1);
    s.ticker->Step();
    EXPECT_EQ(node->ends, 1);
    EXPECT_EQ(s.ticker->UpdateNodeList.size(), 1u);
    EXPECT_EQ(node->status, TimerCountdownStatus::Loop);
    EXPECT_EQ(seenAtEnd, 10);
    EXPECT_EQ(seenAtStep, 10);
    // The store has to show the new run as well: if the end were written last, a later launch
    // would find the countdown over.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Box_status"), 1);
}

// A second entry in the list would take two seconds at each tick and leave 8 instead of 9.
TEST_F(TimerCountdownTest, BeginningTwiceListsTheNodeOnce) {
    Session s;
    s.ticker->RegisterNode(std::make_unique<CountingNode>("Box"));
    s.ticker->Begin("Box", 10);
    s.ticker->Begin("Box", 10);
    EXPECT_EQ(s.ticker->UpdateNodeList.size(), 1u);
    s.ticker->Step();
    EXPECT_EQ(s.ticker->GetNode("Box")->countdown, 9);  // stepped once a tick
}

TEST_F(TimerCountdownTest, UnknownKeysAndRepeatedRegistrationAreReported) {
    engine::CapturingLogSink log;
    Session s;
    s.ticker->RegisterNode(std::make_unique<CountingNode>("Box"));
    EXPECT_FALSE(s.ticker->Begin("Nope", 10));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Nope\""));
    EXPECT_TRUE(s.ticker->UpdateNodeList.empty());
    EXPECT_EQ(s.ticker->GetNode("Nope"), nullptr);
    // A registered key asked for as the wrong node type gives null, the same as an unknown key.
    EXPECT_EQ(s.ticker->GetNode<EnergyNode>("Box"), nullptr);  // another type
    EXPECT_NE(s.ticker->GetNode<CountingNode>("Box"), nullptr);

    EXPECT_EQ(s.ticker->RegisterNode(std::make_unique<CountingNode>("Box")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RegisterNode Repetition Box"));
    EXPECT_EQ(s.ticker->NodeList.size(), 1u);
}

TEST_F(TimerCountdownTest, DumpsEveryRateTicksAndAfterAChange) {
    Session s;
    s.ticker->RegisterNode(std::make_unique<CountingNode>("Box"));
    auto& store = engine::KeyValueStore::Main();
    // Plants -1 in the store and looks at the next call whether the ticker has written over it.
    // Each call resets the mark, so it answers for the time since the call before.
    auto dumped = [&] {
        bool written = store.GetInt("Box_time", -1) != -1;
        store.SetInt("Box_time", -1);
        return written;
    };
    // Drops whatever registration wrote, so that the count starts with the first tick.
    dumped();
    std::vector<int> writes;
    for (int tick = 1; tick <= 10; ++tick) {
        s.ticker->Step();
        if (dumped()) writes.push_back(tick);
    }
    EXPECT_EQ(writes, (std::vector<int>{5, 10}));
    // The next tick is number 11, which is no multiple of 5, so the write seen after it is owed to
    // Begin. The tick after that must write nothing again.
    s.ticker->Begin("Box", 100);  // between ticks
    s.ticker->Step();
    EXPECT_TRUE(dumped());
    s.ticker->Step();
    EXPECT_FALSE(dumped());
}

TEST_F(TimerCountdownTest, ADumpRateOfZeroOrLessIsRefused) {
    engine::CapturingLogSink log;
    Session s;
    EXPECT_FALSE(s.ticker->SetDumpRate(0));
    EXPECT_FALSE(s.ticker->SetDumpRate(-3));
    EXPECT_EQ(s.ticker->DumpRate, 5);
    EXPECT_TRUE(s.ticker->SetDumpRate(2));
    s.ticker->DumpRate = 0;  // written past the setter: the tick still never divides by it
    s.ticker->Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(TimerCountdownTest, TicksRunOnGameTimeAndStopAtTimeScaleZero) {
    Session s;
    s.ticker->RegisterNode(std::make_unique<CountingNode>("Box"));
    s.ticker->Begin("Box", 100);
    double real = 0;
    // Real time goes on with every frame, even at time scale 0, so a ticker that ran on it would
    // fail the last check.
    auto frame = [&] { s.rt.Step(0.25f, real += 0.25); };
    frame();  // the first tick runs at once
    EXPECT_EQ(s.ticker->GetNode("Box")->countdown, 99);
    // Eight frames of a quarter second are two seconds of game time, so two more ticks: 99 becomes
    // 97.
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(s.ticker->GetNode("Box")->countdown, 97);
    engine::Time::timeScale = 0;
    for (int i = 0; i < 8; ++i) frame();
    // The time scale is shared by the whole process, so it is put back before the check and later
    // tests do not start frozen.
    engine::Time::timeScale = 1;
    EXPECT_EQ(s.ticker->GetNode("Box")->countdown, 97);
}

// Tests two failures in one tick, a throwing end hook and a throwing listener. The node is
// stopped, the listener is removed, and the other node and listener carry on.
TEST_F(TimerCountdownTest, AThrowingCountdownIsStoppedAndTheTickGoesOn) {
    engine::CapturingLogSink log;
    Session s;
    auto* broken =
        static_cast<CountingNode*>(s.ticker->RegisterNode(std::make_unique<CountingNode>("Broken")));
    s.ticker->RegisterNode(std::make_unique<CountingNode>("Fine"));
    broken->throwOnEnd = true;
    s.ticker->Begin("Broken", 1);
    s.ticker->Begin("Fine", 5);
    int throwingCalls = 0, fineCalls = 0;
    s.ticker->OnStep.Add([&](const std::string&, TimerCountdownNode&) {
        ++throwingCalls;
        throw std::runtime_error("bad listener");
    });
    s.ticker->OnStep.Add([&](const std::string&, TimerCountdownNode&) { ++fineCalls; });
    s.ticker->Step();
    EXPECT_EQ(s.ticker->GetNode("Fine")->countdown, 4);
    EXPECT_FALSE(s.ticker->IsRunning(broken));
    EXPECT_EQ(broken->status, TimerCountdownStatus::Over);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Broken\" failed at a tick"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad listener"));
    EXPECT_EQ(throwingCalls, 1);  // dropped after it threw
    // One call and not two: the broken node sent no step notice, so only that of "Fine" arrived.
    EXPECT_EQ(fineCalls, 1);
    s.ticker->Step();
    EXPECT_EQ(throwingCalls, 1);
    EXPECT_EQ(fineCalls, 2);
}

TEST_F(TimerCountdownTest, AListenerWhoseOwnerWasDestroyedIsNotCalled) {
    Session s;
    s.ticker->RegisterNode(std::make_unique<CountingNode>("Box"));
    auto* owner = engine::GameObject::Create("Label");
    int calls = 0;
    s.ticker->OnBegin.Add([&](const std::string&, TimerCountdownNode&) { ++calls; },
                          engine::Ref<engine::Object>(owner));
    s.ticker->Begin("Box", 10);
    EXPECT_EQ(calls, 1);
    engine::Destroy(owner);
    // Runs a frame between the destroy call and the next Begin, so that the owner is gone when the
    // notice is sent.
    s.rt.Step(0.01f, 0.01);
    s.ticker->Begin("Box", 10);
    EXPECT_EQ(calls, 1);
}

// With an interval of 0.1 set at 10, the call at 10.2 runs. The one at 10.25 comes 0.05 after that
// run and is skipped, and 10.4 is late enough again.
TEST(TimeCheckerTest, ThrottlesOnRealTime) {
    engine::Time::realtimeSinceStartup = 10;
    TimeChecker checker;
    checker.Init(0.1f);
    int runs = 0;
    engine::Time::realtimeSinceStartup = 10.2;
    checker.Invoke([&] { ++runs; });
    engine::Time::realtimeSinceStartup = 10.25;
    checker.Invoke([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    engine::Time::realtimeSinceStartup = 10.4;
    checker.Invoke([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    // The time values are shared by the whole process, so the made-up ones must not reach other
    // tests.
    engine::Time::Reset();
}

}  // namespace
}  // namespace game
