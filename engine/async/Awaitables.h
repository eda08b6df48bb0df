// engine/async/Awaitables.h
#pragma once
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Time.h"

namespace engine {

/// The common suspend step of the waits below: registers the wait for the task's chain.
/// Usable by any module that wants to be awaited inside a Task (see TaskScheduler.h for
/// when each kind resumes).
struct TaskWaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept {
        auto& p = h.promise();
        if (p.scheduler) p.scheduler->Suspend(p.slot, h, wait);
    }
    void await_resume() const noexcept {}
};

namespace detail {
inline double NonNegative(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}
inline TaskWaitAwaiter TimeWait(TaskWait::Kind kind, double now, double seconds) {
    TaskWait w;
    w.kind = kind;
    w.until = now + NonNegative(seconds);
    return {w};
}
}  // namespace detail

/// Waits `seconds` of scaled game time (Time::time): a time scale of 0 holds it. Resumes in
/// the first frame after this one whose game time has reached the end, after Update.
inline TaskWaitAwaiter Delay(double seconds) {
    return detail::TimeWait(TaskWait::Kind::ScaledTime, Time::time, seconds);
}
/// Waits `seconds` of unscaled frame time (Time::unscaledTime), whatever the time scale.
inline TaskWaitAwaiter DelayUnscaled(double seconds) {
    return detail::TimeWait(TaskWait::Kind::UnscaledTime, Time::unscaledTime, seconds);
}
/// Waits `seconds` of the platform's real clock (Time::realtimeSinceStartup), which also
/// runs while frames are clamped or stalled.
inline TaskWaitAwaiter DelayRealtime(double seconds) {
    return detail::TimeWait(TaskWait::Kind::Realtime, Time::realtimeSinceStartup, seconds);
}
/// Waits `frames` frames: resumes after the Update of the frame that many frames later.
/// Zero or fewer frames do not suspend.
struct DelayFramesAwaiter : TaskWaitAwaiter {
    bool await_ready() const noexcept { return wait.frame <= Time::frameCount; }
};
inline DelayFramesAwaiter DelayFrames(int frames) {
    DelayFramesAwaiter a;
    a.wait.kind = TaskWait::Kind::Frames;
    a.wait.frame = Time::frameCount + (frames > 0 ? frames : 0);
    return a;
}
/// Resumes after the next frame's Update.
inline DelayFramesAwaiter NextFrame() {
    return DelayFrames(1);
}
/// Resumes at the end of this frame: after LateUpdate and rendering, before deferred
/// destruction. Awaited during the end-of-frame pass itself, it resumes at the next frame's end.
inline TaskWaitAwaiter EndOfFrame() {
    TaskWait w;
    w.kind = TaskWait::Kind::EndOfFrame;
    return {w};
}

/// What a wait's predicate may be: something that owns nothing it must release, such as a
/// lambda capturing by reference, raw pointers, handles or plain numbers. GCC 12 destroys a
/// closure written inside a `co_await` expression twice, so a predicate capturing a
/// shared_ptr (or a string, a vector...) by value frees it while the task still holds it.
/// Keep such a value in the coroutine (a parameter or a local) and capture it by reference.
template <class Predicate>
concept AwaitablePredicate = std::is_trivially_destructible_v<Predicate> && requires(Predicate& p) {
    static_cast<bool>(p());
};

/// Waits until the predicate returns true; checked once when awaited (true: no wait) and then
/// after every frame's Update. A predicate that throws ends the task with the error logged.
template <AwaitablePredicate Predicate, bool Expected>
struct ConditionAwaiter {
    Predicate predicate;
    bool await_ready() { return static_cast<bool>(predicate()) == Expected; }
    void await_suspend(Task::Handle h) {
        TaskWait w;
        w.kind = TaskWait::Kind::Condition;
        w.poll = [](void* self) {
            return static_cast<bool>(static_cast<ConditionAwaiter*>(self)->predicate()) == Expected;
        };
        w.context = this;  // the awaiter lives in the suspended frame
        auto& p = h.promise();
        if (p.scheduler) p.scheduler->Suspend(p.slot, h, w);
    }
    void await_resume() const noexcept {}
};
template <AwaitablePredicate Predicate>
ConditionAwaiter<Predicate, true> WaitUntil(Predicate predicate) {
    return {std::move(predicate)};
}
/// Waits while the predicate returns true; the same checks as WaitUntil.
template <AwaitablePredicate Predicate>
ConditionAwaiter<Predicate, false> WaitWhile(Predicate predicate) {
    return {std::move(predicate)};
}

}  // namespace engine
