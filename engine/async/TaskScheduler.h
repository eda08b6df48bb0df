// engine/async/TaskScheduler.h
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

/// Names one started task; reads as not running once the task ended or was stopped, and
/// never acts on a later task that reuses the slot.
class TaskHandle {
public:
    TaskHandle() = default;
    bool IsRunning() const;
    /// Stops the task: its frame (with its locals) is destroyed and it is never resumed.
    /// A task that stops itself runs on to its next wait and is destroyed there.
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class TaskScheduler;
    TaskHandle(uint32_t slot, uint64_t id) : slot_(slot), id_(id) {}
    uint32_t slot_ = 0;
    uint64_t id_ = 0;
};

/// What a suspended task waits for; filled by the awaitables of Awaitables.h.
struct TaskWait {
    enum class Kind : uint8_t { None, ScaledTime, UnscaledTime, Realtime, Frames, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double until = 0;               ///< Time kinds: the clock value to reach.
    int64_t frame = 0;              ///< Frames: the frame to reach.
    bool (*poll)(void*) = nullptr;  ///< Condition: true when the wait is over (may throw).
    void* context = nullptr;        ///< Condition: the awaitable, which lives in the task's frame.
};

/// Resumes suspended tasks from the frame loop. Within a frame, in Runtime::Step order:
///   Update of every component
///   OnUpdate pass (this system): Delay, DelayUnscaled, DelayRealtime, DelayFrames, NextFrame,
///     WaitUntil, WaitWhile and awaited tweens resume here, after every Update and after the
///     tweens of the frame were stepped, before any LateUpdate
///   LateUpdate of every component
///   OnEndOfFrame pass (this system): EndOfFrame resumes here, after LateUpdate and rendering,
///     before objects marked for destruction are destroyed.
/// A wait never resumes in the pass that is running when it is registered, and the frame and
/// time waits never resume in the frame they were registered in (so NextFrame from an Update
/// resumes after the next frame's Update). Each pass first destroys the tasks whose owner
/// component was destroyed or whose owner's object is inactive or marked for destruction, and
/// those whose token was cancelled: such a task is never resumed again.
///
/// An owned task also stops at once when its owner's object is deactivated or the owner is
/// destroyed (the runtime tells every system when a component stops), so its locals are
/// destroyed while the owner still exists; a task that stops itself that way is destroyed
/// as soon as it suspends.
///
/// Waiting tasks live in slots that are reused, so resuming them allocates nothing.
class TaskScheduler : public FrameSystem {
public:
    TaskScheduler();
    ~TaskScheduler() override;

    /// After the tween system, so a task awaiting a tween resumes in the frame it completes.
    int Order() const override { return 100; }
    void OnUpdate() override;
    void OnEndOfFrame() override;
    void OnComponentStopped(Component* component) override;

    /// Starts a free task: it runs at once up to its first wait and ends early only when the
    /// token is cancelled (or it throws). A task whose token is already cancelled never runs.
    TaskHandle Start(Task task, CancellationToken token = {});
    /// Starts a task owned by a component: it stops with the component's destruction or when
    /// the component's object stops being active in the hierarchy (disabling only the
    /// component does not stop it). Refused, with an error, on an inactive object.
    TaskHandle Start(Component* owner, Task task);

    /// Stops every task owned by the component.
    void StopAll(const Component* owner);
    /// Tasks started and not yet ended; for tests and benchmarks.
    size_t runningCount() const;

    /// Called by awaitables when a task suspends on them.
    void Suspend(uint32_t slot, std::coroutine_handle<> leaf, const TaskWait& wait);
    /// Logs an exception that ended the task in the slot.
    void ReportException(uint32_t slot, std::exception_ptr ex);

    /// The scheduler of the current runtime, if one was created.
    static TaskScheduler* Current() { return current_; }

private:
    friend class TaskHandle;
    enum class Pass : uint8_t { Update, EndOfFrame };
    struct Entry {
        std::coroutine_handle<> root;  ///< Null in a free slot.
        std::coroutine_handle<> leaf;  ///< The innermost suspended coroutine of the chain.
        uint64_t id = 0;
        Ref<Component> owner;
        bool owned = false;
        bool running = false;  ///< Inside resume now.
        bool stopRequested = false;
        CancellationToken token;
        TaskWait wait;
        int64_t registeredFrame = 0;
        uint64_t registeredPass = 0;
    };

    TaskHandle Launch(Task task, Component* owner, CancellationToken token);
    void RunPass(Pass pass);
    bool ShouldStop(const Entry& e) const;
    /// True when the wait is over; false when not; throws what a condition throws.
    bool IsDue(const Entry& e, Pass pass) const;
    /// Resumes the chain and destroys it when it ended or was stopped meanwhile.
    void Resume(uint32_t slot);
    void Destroy(uint32_t slot);
    bool IsLive(uint32_t slot, uint64_t id) const;

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    uint64_t pass_ = 0;
    static inline TaskScheduler* current_ = nullptr;
    static inline uint64_t nextId_ = 1;  ///< Never reused, also across runtimes.
};

/// Starts a free task on the current runtime's scheduler.
TaskHandle StartTask(Task task, CancellationToken token = {});
/// Starts a task owned by a component on the current runtime's scheduler.
TaskHandle StartTask(Component* owner, Task task);

}  // namespace engine
