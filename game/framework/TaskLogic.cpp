/*
 * Runs three kinds of deferred work from one Update call: registered actions, polled asynchronous
 * operations and one-shot timers. The passes allow callbacks to add or remove entries while they
 * run, by nulling slots, by taking an entry out before calling it, or by working from a gathered
 * list. Callbacks made in these passes go through RunGuarded, so an exception costs only the entry
 * that threw it. Timers expire by real time; the delta passed in only paces how often they are
 * checked.
 */
#include "game/framework/TaskLogic.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

// One failing entry of a per-frame pass is reported and the pass goes on.
template <class F>
bool RunGuarded(const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        VxDebug::Error(std::string(what) + " failed and was removed: " + e.what());
    } catch (...) {
        VxDebug::Error(std::string(what) + " failed and was removed: unknown exception");
    }
    // Only the action pass needs this result, to drop the entry; the operation and timer passes
    // have already removed theirs before the call.
    return false;
}

}  // namespace

void TaskLogic::AddAction(IAction* action) {
    if (action) actionList_.push_back(action);
}

void TaskLogic::RemoveAction(IAction* action) {
    auto it = std::find(actionList_.begin(), actionList_.end(), action);
    // During a pass a null argument could match a slot that was already nulled, so it is refused
    // here.
    if (it == actionList_.end() || !action) return;
    if (inActionPass_)
        *it = nullptr;  // swept after the pass, so no other action shifts past its turn
    else
        actionList_.erase(it);
}

int TaskLogic::actionCount() const {
    return static_cast<int>(
        std::count_if(actionList_.begin(), actionList_.end(), [](IAction* a) { return a; }));
}

void TaskLogic::AddAsyncOperation(std::shared_ptr<engine::AsyncOperation> op,
                                  std::function<void(engine::AsyncOperation&)> callback) {
    if (!op) {
        VxDebug::Error("AddAsyncOperation: no operation");
        return;
    }
    asyncOperationNodes_.push_back({std::move(callback), std::move(op)});
}

int TaskLogic::AddTask(std::string _data, float _time, std::function<void(TaskNode&)> callback) {
    auto node = std::make_unique<TaskNode>();
    node->callback = std::move(callback);
    node->_data = std::move(_data);
    node->timestamp = engine::Time::realtimeSinceStartup;
    node->time = _time;
    runingTask_.push_back(std::move(node));
    // The index holds only until an earlier entry leaves the list: with tasks 0, 1 and 2, removing
    // 0 turns the last one into 1.
    return static_cast<int>(runingTask_.size()) - 1;
}

int TaskLogic::AddTask(float _time, std::function<void(TaskNode&)> callback) {
    return AddTask(std::string(), _time, std::move(callback));
}

void TaskLogic::RemoveTask(int id, bool isComplete) {
    if (id < 0 || id >= static_cast<int>(runingTask_.size())) {
        VxDebug::Warnning("RemoveTask: no task at index " + std::to_string(id));
        return;
    }
    // The node leaves the list before its callback runs, so a callback that adds or removes tasks
    // never works on a half-finished removal. The local pointer keeps the node alive until the
    // call returns.
    std::unique_ptr<TaskNode> node = std::move(runingTask_[static_cast<size_t>(id)]);
    runingTask_.erase(runingTask_.begin() + id);
    auto callback = std::move(node->callback);
    node->callback = nullptr;
    if (isComplete && callback) callback(*node);
}

void TaskLogic::Update(float dt) {
    UpdateActions();
    UpdateAsyncOperation();
    ExecUpdate(dt);
}

void TaskLogic::UpdateActions() {
    inActionPass_ = true;
    // By index and to the live end: actions added during the pass are updated in it.
    for (size_t i = 0; i < actionList_.size(); ++i) {
        // The pointer is copied because Update may add actions and make the vector reallocate.
        IAction* action = actionList_[i];
        if (!action) continue;
        if (!RunGuarded("Action", [action] { action->Update(); })) {
            // The failed action may have removed itself already.
            if (i < actionList_.size() && actionList_[i] == action) actionList_[i] = nullptr;
        }
    }
    inActionPass_ = false;
    // Slots nulled by RemoveAction or by a failure are swept only now, when no loop index depends
    // on their positions.
    std::erase(actionList_, nullptr);
}

void TaskLogic::UpdateAsyncOperation() {
    // A done operation leaves before its callback runs; one added by a callback is looked
    // at in the same pass.
    for (size_t i = 0; i < asyncOperationNodes_.size();) {
        if (!asyncOperationNodes_[i].op->isDone()) {
            ++i;
            continue;
        }
        AsyncOperationNode node = std::move(asyncOperationNodes_[i]);
        // The index stays put after the erase, since the next operation has moved into this slot.
        asyncOperationNodes_.erase(asyncOperationNodes_.begin() + static_cast<std::ptrdiff_t>(i));
        if (node.callback) RunGuarded("Async operation callback", [&node] { node.callback(*node.op); });
    }
}

void TaskLogic::ExecUpdate(float dt) {
    if (status != 1) return;
    tick -= dt;
    if (tick > 0) return;
    DoCheck();
    // Any overshoot is dropped: with checkDelay 0.5 and steps of 0.3, tick goes 0.5, 0.2, -0.1, so
    // checks come 0.6 seconds apart.
    tick = checkDelay;
}

void TaskLogic::DoCheck() {
    const double now = engine::Time::realtimeSinceStartup;
    // Due nodes are gathered before any callback runs, because callbacks may change the task list.
    // The stored pointers are only compared, not followed, until the node is found in the list
    // again.
    due_.clear();
    for (const auto& node : runingTask_)
        if (node->time <= now - node->timestamp) due_.push_back(node.get());
    for (TaskNode* due : due_) {
        // An earlier callback may have removed it.
        auto it = std::find_if(runingTask_.begin(), runingTask_.end(),
                               [due](const auto& n) { return n.get() == due; });
        if (it == runingTask_.end()) continue;
        std::unique_ptr<TaskNode> node = std::move(*it);
        runingTask_.erase(it);
        auto callback = std::move(node->callback);
        node->callback = nullptr;
        if (callback) RunGuarded("Timer task", [&] { callback(*node); });
    }
}

}  // namespace game
