// engine/async/Task.h
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class TaskScheduler;

/// A coroutine run by the frame loop. A function returning Task does not run when called;
/// it starts when handed to StartTask (TaskScheduler.h) or when another Task awaits it
/// (`co_await Child();`), in which case it runs inside its parent: it shares the parent's
/// owner and cancellation, and an exception it does not catch is rethrown in the parent.
///
/// Inside a Task, await the waits of Awaitables.h, other Tasks, or anything with the same
/// suspend protocol (a tween's completion, for instance).
///
/// A lambda that is a coroutine must not capture: its captures live in the closure, which is
/// usually gone before the task resumes. Pass what it needs as parameters instead.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        TaskScheduler* scheduler = nullptr;    ///< Set when the chain is started.
        uint32_t slot = UINT32_MAX;            ///< The scheduler slot of the chain's root.
        std::coroutine_handle<> continuation;  ///< The awaiting parent; null for a root.
        std::exception_ptr exception;          ///< Thrown in a child, for the parent.

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    /// Awaiting a Task runs it to its end inside the awaiting Task.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            auto& p = child.promise();
            p.scheduler = parent.promise().scheduler;
            p.slot = parent.promise().slot;
            p.continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() const& noexcept { return {handle_}; }

    /// Hands the frame over to the scheduler; this Task is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
