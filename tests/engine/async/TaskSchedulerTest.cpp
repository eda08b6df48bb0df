/*
 * Checks the coroutine task scheduler: when waits resume, who may stop a task, and what happens to
 * its locals. A task's body runs inside StartTask up to its first real wait; after that the frame
 * loop resumes it in the phase it waits for. Tasks can end by returning, throwing, being stopped
 * through a handle, losing their owner or having their token cancelled. Small coroutines write to
 * counters, and components and guards write to a shared log, so tests can compare both the order
 * of events and the destruction of locals. Counters and flags are passed by reference and must
 * outlive the task that uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

// Global so that destructors and components can write to it without a pointer to the test. SetUp
// empties it, and tests with several cases clear it themselves.
std::vector<std::string> g_log;

/// Notes its destruction: shows that a stopped task's locals were destroyed.
struct Guard {
    std::string name;
    ~Guard() { g_log.push_back(name + ".destroyed"); }
};

/// Logs its Update and LateUpdate, and runs an optional hook in Update.
class Logger : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        g_log.push_back("Update");
        // The hook is taken out before it is called, so it runs once and may set a new hook from
        // within.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }
};

class TaskSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    /// One frame of `dt` unscaled seconds; the real clock moves by `real` seconds.
    void Frame(float dt = 0.1f, double real = 0.1) {
        // Keeps a running total because Step takes the real clock as an absolute time, while the
        // frame length is a difference.
        realtime_ += real;
        rt.Step(dt, realtime_);
    }
    /// Steps frames until `done` or the limit; returns the frames stepped (limit + 1 if never).
    int FramesUntil(const bool& done, int limit, float dt, double real) {
        // Takes done by reference, since the task changes it while the frames run; a copy would
        // never turn true.
        for (int i = 1; i <= limit; ++i) {
            Frame(dt, real);
            if (done) return i;
        }
        return limit + 1;
    }
    Runtime rt;
    double realtime_ = 0;
};

// The wait object is passed in, so one coroutine serves all three clocks.
Task SetAfter(TaskWaitAwaiter wait, bool& done) {
    co_await wait;
    done = true;
}

struct DelayCase {
    const char* name;
    int kind;  // 0 scaled, 1 unscaled, 2 realtime
    float timeScale;
    // Set apart from the frame length, so a real-time delay can be told from an unscaled one.
    double real;  // real seconds per frame (frames are 0.1 s)
    int expectedFrames;
};

TEST_F(TaskSchedulerTest, DelaysRunOnTheirClock) {
    // A scaled delay of 0.5 s takes 5 frames of 0.1 s, or 10 at half speed. At scale 0 it never
    // ends, which gives limit + 1 = 41. The real-time case needs 2 frames because its clock moves
    // 0.25 s per frame.
    const DelayCase cases[] = {
        {"scaled", 0, 1.0f, 0.1, 5},
        {"scaled at half speed", 0, 0.5f, 0.1, 10},
        {"scaled stops at time scale 0", 0, 0.0f, 0.1, 41},
        {"unscaled ignores time scale 0", 1, 0.0f, 0.1, 5},
        {"realtime follows the real clock", 2, 0.0f, 0.25, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::timeScale = c.timeScale;
        bool done = false;
        TaskWaitAwaiter wait = c.kind == 0   ? Delay(0.5)
                               : c.kind == 1 ? DelayUnscaled(0.5)
                                             : DelayRealtime(0.5);
        StartTask(SetAfter(wait, done));
        EXPECT_FALSE(done) << "a delay always suspends";
        EXPECT_EQ(FramesUntil(done, 40, 0.1f, c.real), c.expectedFrames);
        Time::timeScale = 1;
        // The stopped case still has a task holding a reference to this iteration's done, so it
        // must finish before done goes out of scope. At scale 1 it soon does.
        for (int i = 0; i < 100 && !done; ++i) Frame();  // let a held task end
    }
}

Task CountFrames(int n, int64_t& resumedAt) {
    co_await DelayFrames(n);
    resumedAt = Time::frameCount;
}

TEST_F(TaskSchedulerTest, DelayFramesCountsFrames) {
    // Counts of 0 and below do not wait at all: the coroutine runs on inside StartTask and records
    // the starting frame.
    for (int n : {-1, 0, 1, 3}) {
        SCOPED_TRACE(n);
        const int64_t start = Time::frameCount;
        int64_t resumedAt = -1;
        StartTask(CountFrames(n, resumedAt));
        // Five frames exceed the longest wait of 3, so no task is left holding resumedAt when it
        // goes out of scope.
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(resumedAt, start + std::max(n, 0));
    }
}

Task LogWaits() {
    co_await NextFrame();
    g_log.push_back("NextFrame");
    co_await EndOfFrame();
    g_log.push_back("EndOfFrame");
    co_await EndOfFrame();
    g_log.push_back("EndOfFrame2");
}

TEST_F(TaskSchedulerTest, WaitsResumeInTheirPhase) {
    auto* logger = GameObject::Create("logger")->AddComponent<Logger>();
    // Starts the task from inside Update, where a NextFrame wait must not resume within that same
    // frame.
    logger->onUpdate = [] { StartTask(LogWaits()); };
    Frame();
    Frame();
    Frame();
    const std::vector<std::string> expected = {
        "Update", "LateUpdate",                               // task starts in Update
        "Update", "NextFrame",  "LateUpdate",  "EndOfFrame",  // next frame after Update; end after LateUpdate
        "Update", "LateUpdate", "EndOfFrame2",  // an end-of-frame wait from the end pass: next frame
    };
    EXPECT_EQ(g_log, expected);
}

// Never returns, so the guard's line in the log can come only from the frame being destroyed from
// outside.
Task OwnedLoop(int& ticks) {
    Guard guard{"local"};
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

TEST_F(TaskSchedulerTest, OwnedTaskStopsWithItsComponent) {
    // Each case acts on the owner or its parent after one tick. The actions are lambdas without
    // captures, which convert to plain function pointers.
    struct Case {
        const char* name;
        void (*act)(Logger* c, GameObject* parent);
        bool stops;
        int ticksAtStop;  // a component marked for destruction lives (and runs) to the frame's end
    };
    const Case cases[] = {
        {"object deactivated", [](Logger* c, GameObject*) { c->gameObject()->SetActive(false); }, true, 1},
        {"parent deactivated", [](Logger*, GameObject* p) { p->SetActive(false); }, true, 1},
        {"object destroyed", [](Logger* c, GameObject*) { Destroy(c->gameObject()); }, true, 1},
        {"component destroyed", [](Logger* c, GameObject*) { Destroy(c); }, true, 2},
        {"object destroyed at once",
         [](Logger* c, GameObject*) { Runtime::Get().DestroyImmediate(c->gameObject()); }, true, 1},
        {"component only disabled", [](Logger* c, GameObject*) { c->set_enabled(false); }, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        auto* parent = GameObject::Create("parent");
        auto* owner = GameObject::Create("owner", parent->transform())->AddComponent<Logger>();
        int ticks = 0;
        // The body runs to its first wait here without counting; the frame after it makes the
        // first tick.
        StartTask(owner, OwnedLoop(ticks));
        Frame();
        EXPECT_EQ(ticks, 1);
        c.act(owner, parent);
        Frame();
        // The second frame would show a task that was only delayed, not stopped.
        Frame();
        if (c.stops) {
            EXPECT_EQ(ticks, c.ticksAtStop) << "never resumed after it stopped";
            // Exactly one entry: the locals were destroyed, and not twice.
            EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "local.destroyed"), 1);
            // Some cases destroy only the component or leave the parent alive, so the parent is
            // woken again to see whether the task returns.
            if (parent->IsAlive()) parent->SetActive(true);
            Frame();
            EXPECT_EQ(ticks, c.ticksAtStop) << "reactivation does not bring it back";
        } else {
            // One tick before the act and two after it: disabling a component does not stop its
            // tasks.
            EXPECT_EQ(ticks, 3);
        }
        // The task of the disabled component still runs and refers to ticks, so its owner has to
        // go before this iteration ends.
        Runtime::Get().DestroyImmediate(parent);
    }
}

TEST_F(TaskSchedulerTest, OwnedTaskIsRefusedOnAnInactiveObject) {
    CapturingLogSink log;
    auto* owner = GameObject::Create("owner")->AddComponent<Logger>();
    owner->gameObject()->SetActive(false);
    int ticks = 0;
    // Calling the coroutine only creates a suspended task; its body starts when the scheduler
    // accepts it, which it refuses to do here.
    TaskHandle h = StartTask(owner, OwnedLoop(ticks));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
    Frame();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(g_log.empty()) << "the body never ran, so no local was made";
}

TEST_F(TaskSchedulerTest, CancelledTokenDestroysTheFrame) {
    CancellationSource source;
    int ticks = 0;
    TaskHandle h = StartTask(OwnedLoop(ticks), source.Token());
    Frame();
    Frame();
    EXPECT_EQ(ticks, 2);
    source.Cancel();
    Frame();
    Frame();
    EXPECT_EQ(ticks, 2);
    // The frame is destroyed once, without another tick after the cancellation.
    EXPECT_EQ(g_log, std::vector<std::string>{"local.destroyed"});
    EXPECT_FALSE(h.IsRunning());

    g_log.clear();
    TaskHandle late = StartTask(OwnedLoop(ticks), source.Token());
    EXPECT_FALSE(late.IsRunning()) << "a cancelled token never starts";
    Frame();
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(g_log.empty()) << "the body never ran";
}

Task Child(std::vector<std::string>& order, bool fail) {
    Guard guard{"child"};
    order.push_back("child start");
    co_await NextFrame();
    if (fail) throw std::runtime_error("child broke");
    order.push_back("child end");
}

// The second wait stands after the try block because C++ does not allow co_await inside a catch
// handler.
Task Parent(std::vector<std::string>& order, bool fail) {
    order.push_back("parent start");
    try {
        // The child's exception comes out of this expression, so the parent can catch it as from
        // an ordinary call.
        co_await Child(order, fail);
    } catch (const std::exception& e) {
        order.push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame();
    order.push_back("parent end");
}

TEST_F(TaskSchedulerTest, AwaitedTaskRunsInsideItsParent) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        std::vector<std::string> order;
        StartTask(Parent(order, fail));
        // The child resumes and ends in this frame, and the parent goes on at once to its own
        // wait. The second frame then lets the parent end.
        Frame();
        Frame();
        const std::vector<std::string> expected = {"parent start", "child start",
                                                   fail ? "caught child broke" : "child end", "parent end"};
        EXPECT_EQ(order, expected);
    }
}

TEST_F(TaskSchedulerTest, StoppingTheParentDestroysTheAwaitedChild) {
    std::vector<std::string> order;
    TaskHandle h = StartTask(Parent(order, false));
    // Stops the parent while it is suspended on the child, so the child's frame must go with it.
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(g_log, std::vector<std::string>{"child.destroyed"});
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"parent start", "child start"}));
}

Task Throws(int& ticks) {
    co_await NextFrame();
    ++ticks;
    throw std::runtime_error("boom");
}

TEST_F(TaskSchedulerTest, ExceptionEndsOnlyItsTask) {
    CapturingLogSink log;
    auto* owner = GameObject::Create("board")->AddComponent<Logger>();
    int thrower = 0, other = 0;
    StartTask(owner, Throws(thrower));
    StartTask(OwnedLoop(other));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(thrower, 1);
    // The other task ticks in all three frames, unaffected by the exception.
    EXPECT_EQ(other, 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // The error names the owner's object, so the message tells where the failed task belonged.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'board'"));
}

TEST_F(TaskSchedulerTest, ConditionWaits) {
    int value = 0;
    std::vector<std::string> order;
    // State comes in as parameters because a coroutine lambda's captures live in the lambda
    // object, not in the coroutine's frame.
    auto task = [](int& v, std::vector<std::string>& out) -> Task {
        co_await WaitUntil([&v] { return v >= 2; });
        out.push_back("until " + std::to_string(v));
        co_await WaitWhile([&v] { return v < 4; });
        out.push_back("while " + std::to_string(v));
        co_await WaitUntil([] { return true; });  // already true: no wait
        out.push_back("ready");
    };
    StartTask(task(value, order));
    // Value goes from 1 to 5, one per frame. The first wait ends at 2; the second holds while the
    // value is below 4, so it ends at 4, and the last line follows in the same frame.
    for (int i = 0; i < 5; ++i) {
        ++value;
        Frame();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"until 2", "while 4", "ready"}));

    CapturingLogSink log;
    bool after = false;
    auto throwing = [](bool& flag) -> Task {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
        flag = true;
    };
    StartTask(throwing(after));  // the first check throws inside the task: logged, task ended
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    auto throwingLater = [](bool& flag, int& v) -> Task {
        co_await WaitUntil([&v]() -> bool {
            if (v > 10) throw std::runtime_error("bad predicate");
            return false;
        });
        flag = true;
    };
    // Value is 5 here, so the first check returns false and the task really waits; the throw then
    // comes from a check in the frame pass.
    StartTask(throwingLater(after, value));
    value = 11;
    Frame();
    // A second frame shows that the failed predicate is not checked and logged again.
    Frame();
    EXPECT_FALSE(after);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad predicate"));
    EXPECT_EQ(rt.System<TaskScheduler>().runningCount(), 0u);
}

TEST_F(TaskSchedulerTest, StaleHandleDoesNotStopANewerTask) {
    int a = 0, b = 0;
    TaskHandle first = StartTask(OwnedLoop(a));
    first.Stop();
    TaskHandle second = StartTask(OwnedLoop(b));  // reuses the slot
    // The handle must recognise its own task and not just the slot, or this call would stop the
    // second one.
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    Frame();
    EXPECT_EQ(b, 1);
}

// Takes the handle by reference because StartTask runs the body to its first wait before returning
// the handle. It is read only after that wait, when the caller has stored it.
Task StopsItself(TaskHandle& self, int& ticks) {
    Guard guard{"self"};
    co_await NextFrame();
    ++ticks;
    // A running coroutine cannot be destroyed under itself, so it goes on to its next wait and is
    // destroyed there. The second increment is never reached.
    self.Stop();
    g_log.push_back("ran to the wait");
    co_await NextFrame();
    ++ticks;
}

TEST_F(TaskSchedulerTest, TaskCanStopItself) {
    TaskHandle self;
    int ticks = 0;
    self = StartTask(StopsItself(self, ticks));
    Frame();
    Frame();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ran to the wait", "self.destroyed"}));
}

TEST_F(TaskSchedulerTest, ConditionThatStopsItsOwnTask) {
    TaskHandle self;
    bool after = false;
    int checks = 0;
    auto task = [](TaskHandle& h, int& n, bool& flag) -> Task {
        Guard guard{"cond"};
        // The first check runs inside StartTask, before self is assigned, so the handle is used
        // only from the second check on.
        co_await WaitUntil([&h, &n] {
            if (++n == 1) return false;  // the check when awaited
            h.Stop();                    // a check in the frame pass, inside the frame it stops
            return true;
        });
        flag = true;
    };
    self = StartTask(task(self, checks, after));
    Frame();
    EXPECT_EQ(checks, 2);
    // The predicate returned true, but the stop wins: the body does not resume after the wait.
    EXPECT_FALSE(after);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(g_log, std::vector<std::string>{"cond.destroyed"});
}

TEST_F(TaskSchedulerTest, StopAllStopsOnlyThatOwnersTasks) {
    auto* a = GameObject::Create("a")->AddComponent<Logger>();
    auto* b = GameObject::Create("b")->AddComponent<Logger>();
    int ta = 0, tb = 0;
    StartTask(a, OwnedLoop(ta));
    StartTask(a, OwnedLoop(ta));
    StartTask(b, OwnedLoop(tb));
    // Comes before any frame, so neither of a's two tasks gets a tick, while b's task goes on.
    rt.System<TaskScheduler>().StopAll(a);
    Frame();
    EXPECT_EQ(ta, 0);
    EXPECT_EQ(tb, 1);
}

}  // namespace
}  // namespace engine::test

namespace engine {
namespace {

struct Sentinel {
    bool* destroyedWhileOwnerAlive;
    Ref<GameObject> owner;
    // Runs when the coroutine frame is destroyed and records whether the owner still existed then;
    // the Ref reads as false for a destroyed object.
    ~Sentinel() { *destroyedWhileOwnerAlive = static_cast<bool>(owner); }
};

Task WaitForever(bool* flag, GameObject* owner) {
    Sentinel s{flag, Ref<GameObject>(owner)};
    for (;;) co_await NextFrame();
}

TEST(TaskSchedulerStop, OwnedTaskEndsWhileItsOwnerStillExists) {
    Runtime rt;
    auto* go = GameObject::Create("owner");
    auto* c = go->AddComponent<Component>();
    bool destroyedWhileOwnerAlive = false;
    StartTask(c, WaitForever(&destroyedWhileOwnerAlive, go));
    rt.Step(0.016f, 0.016);
    // The task has to end before the object is gone, because its locals may still use the object
    // in their destructors.
    Destroy(go);
    rt.Step(0.016f, 0.032);
    // The flag starts as false, so true shows both that the destructor ran and that the owner was
    // still there.
    EXPECT_TRUE(destroyedWhileOwnerAlive);
    EXPECT_EQ(rt.System<TaskScheduler>().runningCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine::test {
namespace {

// Turns the question whether WaitUntil accepts a predicate type into a compile-time bool, so a
// refusal can be asserted without breaking the build.
template <class P>
concept Waitable = requires(P p) { WaitUntil(std::move(p)); };

// A predicate that owns what it captures cannot be written (the compiler would free it twice);
// one that refers to the coroutine's own copy can.
static_assert(!Waitable<decltype([p = std::make_shared<int>(0)] { return *p > 0; })>);
static_assert(!Waitable<decltype([s = std::string("x")] { return s.empty(); })>);
// A raw pointer, like the int below, has nothing to release. The null is harmless because the
// lambda appears only inside decltype and is never called.
static_assert(Waitable<decltype([p = static_cast<std::shared_ptr<int>*>(nullptr)] { return **p > 0; })>);
static_assert(Waitable<decltype([n = 3] { return n > 2; })>);

// The shared pointer is taken by value and so lives in the coroutine's frame. The predicate refers
// to that copy, which stays valid for as long as the wait does.
Task WaitOnShared(std::shared_ptr<int> counter, bool& done) {
    co_await WaitUntil([&counter] { return *counter >= 2; });
    done = true;
}

TEST_F(TaskSchedulerTest, AWaitOnASharedValueKeepsItAliveUntilTheTaskEnds) {
    auto counter = std::make_shared<int>(0);
    bool done = false;
    StartTask(WaitOnShared(counter, done));
    EXPECT_EQ(counter.use_count(), 2);  // the test's and the task's
    // The value reaches 2 in the second frame and ends the wait; the finished task then gives up
    // its copy, bringing the count back to 1.
    for (int i = 0; i < 3; ++i) {
        ++*counter;
        Frame();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(counter.use_count(), 1);

    // Stopped while waiting: the task's copy is released once.
    bool never = false;
    *counter = -10;
    // From -10 the condition stays false, so the task is still waiting when it is stopped.
    TaskHandle waiting = StartTask(WaitOnShared(counter, never));
    Frame();
    waiting.Stop();
    EXPECT_FALSE(never);
    EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace
}  // namespace engine::test
