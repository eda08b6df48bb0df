/*
 * Drives coroutine tasks from the frame loop, holding each started chain in a slot of one table.
 * Starting a task fills a slot and resumes it at once; when it suspends, its awaiter calls back
 * through Suspend to store the wait and the innermost coroutine. The two passes of a frame then
 * walk the table, drop tasks that must stop and resume those whose wait is over. Game code run
 * from here can start or stop tasks, so the table may grow at such a moment and slots are reached
 * by index again afterwards.
 */
#include "engine/async/TaskScheduler.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Time sums carry float residue (sixty steps of 1/60 need not add up to exactly 1); a wait
// that is due within this margin resumes now rather than one frame late.
constexpr double kTimeSlack = 1e-6;

std::string OwnerText(const Component* owner) {
    if (!owner) return "";
    std::string text = " of " + owner->GetType().name;
    if (owner->gameObject()) text += " on '" + owner->gameObject()->name() + "'";
    return text;
}

// Rethrowing is the only way to look inside an exception_ptr; anything not derived from
// std::exception gets a fixed text.
std::string ExceptionText(std::exception_ptr ex) {
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// Runs inside the catch of the failing coroutine, which then goes to its final suspend. A child's
// error travels up one parent at a time; a root has no continuation, so its error is logged and
// Resume then finds the root done.
void Task::promise_type::unhandled_exception() {
    if (continuation) {
        exception = std::current_exception();  // the awaiting parent rethrows it
        return;
    }
    if (scheduler) scheduler->ReportException(slot, std::current_exception());
}

bool TaskHandle::IsRunning() const {
    TaskScheduler* s = TaskScheduler::Current();
    return s && s->IsLive(slot_, id_);
}

void TaskHandle::Stop() const {
    TaskScheduler* s = TaskScheduler::Current();
    // The id check keeps an old handle from stopping a later task that took over the same slot.
    if (s && s->IsLive(slot_, id_)) s->Destroy(slot_);
}

TaskScheduler::TaskScheduler() {
    current_ = this;
    entries_.reserve(64);
    free_.reserve(64);
}

TaskScheduler::~TaskScheduler() {
    // Index loop: a destructor of a task's local may start another task, which ends here too.
    for (uint32_t i = 0; i < entries_.size(); ++i) Destroy(i);
    // A scheduler constructed later has replaced current_, and that one must stay registered.
    if (current_ == this) current_ = nullptr;
}

TaskHandle TaskScheduler::Start(Task task, CancellationToken token) {
    return Launch(std::move(task), nullptr, std::move(token));
}

TaskHandle TaskScheduler::Start(Component* owner, Task task) {
    if (!owner || !owner->IsAlive()) {
        Log::Error("StartTask: the owner component is null or destroyed");
        return {};
    }
    GameObject* go = owner->gameObject();
    if (!go || !go->activeInHierarchy() || go->destroyPending()) {
        Log::Error("StartTask: cannot start a task" + OwnerText(owner) + ": the object is inactive");
        return {};
    }
    return Launch(std::move(task), owner, {});
}

TaskHandle TaskScheduler::Launch(Task task, Component* owner, CancellationToken token) {
    // The empty handle has id 0, which no task gets because ids start at 1. The unreleased frame
    // is freed by the Task's own destructor.
    if (!task.valid() || token.IsCancellationRequested()) return {};
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Task::Handle h = task.Release();
    // Awaiters find the scheduler and slot through the promise, so both must be set before the
    // first resume.
    h.promise().scheduler = this;
    h.promise().slot = slot;
    Entry& e = entries_[slot];
    e = Entry{};
    e.root = e.leaf = h;
    e.id = nextId_++;
    e.owned = owner != nullptr;
    e.owner = owner;
    e.token = std::move(token);
    e.registeredFrame = Time::frameCount;
    e.registeredPass = pass_;
    // Copied now because Resume may grow the table, leaving e dangling, or may end the task and
    // clear its entry.
    const uint64_t id = e.id;
    Resume(slot);
    return {slot, id};
}

void TaskScheduler::Suspend(uint32_t slot, std::coroutine_handle<> leaf, const TaskWait& wait) {
    if (slot >= entries_.size()) return;
    Entry& e = entries_[slot];
    // A nested child suspends under its root's slot, so the next resume enters the child directly
    // rather than the root.
    e.leaf = leaf;
    e.wait = wait;
    e.registeredFrame = Time::frameCount;
    e.registeredPass = pass_;
}

void TaskScheduler::ReportException(uint32_t slot, std::exception_ptr ex) {
    const Component* owner = slot < entries_.size() ? entries_[slot].owner.get() : nullptr;
    Log::Error("Exception in task" + OwnerText(owner) + ": " + ExceptionText(ex));
}

void TaskScheduler::OnUpdate() {
    RunPass(Pass::Update);
}
void TaskScheduler::OnEndOfFrame() {
    RunPass(Pass::EndOfFrame);
}

void TaskScheduler::RunPass(Pass pass) {
    const uint64_t current = ++pass_;
    // Index loop over a list that resumed tasks may grow; entries registered during this
    // pass carry its number and wait for the next one.
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.root || e.running) continue;
        if (ShouldStop(e)) {
            Destroy(i);
            continue;
        }
        // A task resumed in pass 7 that waits again is stamped 7 and is skipped until pass 8. That
        // holds even if its new wait is already over.
        if (e.registeredPass >= current) continue;
        // A condition is game code that lives in the task's frame: while it runs, a stop
        // only marks the task, so the frame is not destroyed under it.
        bool due = false;
        entries_[i].running = true;
        try {
            due = IsDue(entries_[i], pass);
        } catch (...) {
            ReportException(i, std::current_exception());
            entries_[i].stopRequested = true;
        }
        entries_[i].running = false;
        if (entries_[i].stopRequested) {
            Destroy(i);
        } else if (due) {
            Resume(i);
        }
    }
}

bool TaskScheduler::ShouldStop(const Entry& e) const {
    if (e.stopRequested || e.token.IsCancellationRequested()) return true;
    // A free task and one whose owner is gone both have a null owner; only this flag tells them
    // apart.
    if (!e.owned) return false;
    const Component* c = e.owner.get();
    const GameObject* go = c ? c->gameObject() : nullptr;
    return !go || !go->activeInHierarchy() || go->destroyPending();
}

bool TaskScheduler::IsDue(const Entry& e, Pass pass) const {
    using Kind = TaskWait::Kind;
    const TaskWait& w = e.wait;
    if (w.kind == Kind::EndOfFrame) return pass == Pass::EndOfFrame;
    if (pass != Pass::Update) return false;
    // With a zero delay taken in frame 10 the end time is already reached, yet the task resumes in
    // frame 11.
    const bool laterFrame = Time::frameCount > e.registeredFrame;
    switch (w.kind) {
        case Kind::ScaledTime:
            return laterFrame && Time::time + kTimeSlack >= w.until;
        case Kind::UnscaledTime:
            return laterFrame && Time::unscaledTime + kTimeSlack >= w.until;
        case Kind::Realtime:
            return laterFrame && Time::realtimeSinceStartup + kTimeSlack >= w.until;
        case Kind::Frames:
            return Time::frameCount >= w.frame;
        case Kind::Condition:
            // The predicate may start tasks and move the table, so e and w must not be read after
            // this call.
            return w.poll(w.context);
        default:
            return false;
    }
}

void TaskScheduler::Resume(uint32_t slot) {
    std::coroutine_handle<> leaf = entries_[slot].leaf;
    entries_[slot].running = true;
    // Cleared so that a kind of None after the resume shows that the task suspended without
    // registering a wait.
    entries_[slot].wait = {};
    leaf.resume();
    // The list may have grown (and moved) while the task ran: index again.
    Entry& e = entries_[slot];
    e.running = false;
    // Tested before the wait kind, since a finished task also leaves it at None and would be
    // reported as an error.
    if (e.root.done() || e.stopRequested) {
        Destroy(slot);
    } else if (e.wait.kind == TaskWait::Kind::None) {
        Log::Error("Task" + OwnerText(e.owner.get()) +
                   " awaited something the scheduler cannot resume; stopped");
        Destroy(slot);
    }
}

void TaskScheduler::Destroy(uint32_t slot) {
    if (slot >= entries_.size() || !entries_[slot].root) return;
    Entry& e = entries_[slot];
    if (e.running) {
        e.stopRequested = true;  // destroyed once it suspends
        return;
    }
    std::coroutine_handle<> root = e.root;
    // The slot is emptied before the frame goes, so a destructor that stops this same task finds
    // no root and does nothing. It joins the free list only afterwards, so tasks started by those
    // destructors take other slots.
    e = Entry{};
    // Destroying the frame runs the locals' destructors, which may start or stop tasks.
    root.destroy();
    free_.push_back(slot);
}

bool TaskScheduler::IsLive(uint32_t slot, uint64_t id) const {
    return slot < entries_.size() && entries_[slot].root && entries_[slot].id == id &&
           !entries_[slot].stopRequested;
}

void TaskScheduler::OnComponentStopped(Component* component) {
    // Disabling only the component leaves its tasks running, as documented above.
    GameObject* go = component->gameObject();
    // An active object with a component not marked for destruction means that only the component
    // was disabled.
    if (go && go->activeInHierarchy() && !component->destroyPending()) return;
    StopAll(component);
}

void TaskScheduler::StopAll(const Component* owner) {
    if (!owner) return;
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].root && entries_[i].owned && entries_[i].owner.get() == owner) Destroy(i);
}

size_t TaskScheduler::runningCount() const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (e.root && !e.stopRequested) ++n;
    return n;
}

TaskHandle StartTask(Task task, CancellationToken token) {
    return Runtime::Get().System<TaskScheduler>().Start(std::move(task), std::move(token));
}

TaskHandle StartTask(Component* owner, Task task) {
    return Runtime::Get().System<TaskScheduler>().Start(owner, std::move(task));
}

}  // namespace engine
