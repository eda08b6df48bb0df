// game/framework/TaskLogic.h
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/AsyncOperationNode.h"
#include "game/framework/IAction.h"
#include "game/framework/TaskNode.h"

namespace game {

/// The task kit's manager: per-frame actions, polling of asynchronous operations and a
/// timer list checked every `checkDelay` seconds while running. All of it runs on
/// unscaled or real time. An action or completion callback that throws is logged and
/// dropped; the rest of the pass runs.
class TaskLogic {
public:
    static inline std::unique_ptr<TaskLogic> Instance;

    int maxTaskNum = 0;
    float checkDelay = 0;  ///< Seconds between timer checks.
    float tick = 0;        ///< Seconds left to the next timer check.
    int status = 0;        ///< 1 running, 0 paused: only a running list checks its timers.

    /// Actions are updated once a pass in registration order; one added during the pass is
    /// updated in the same pass, one removed during it does not make another miss its turn.
    void AddAction(IAction* action);
    void RemoveAction(IAction* action);
    /// Calls back once the operation is done (then forgets it).
    void AddAsyncOperation(std::shared_ptr<engine::AsyncOperation> op,
                           std::function<void(engine::AsyncOperation&)> callback);

    /// A timer of `_time` seconds of real time; returns the new node's index.
    int AddTask(std::string _data, float _time, std::function<void(TaskNode&)> callback);
    int AddTask(float _time, std::function<void(TaskNode&)> callback);
    /// Removes the node at `id`, calling its callback first when `isComplete`.
    void RemoveTask(int id, bool isComplete);
    void Pause() { status = 0; }
    void Resume() { status = 1; }
    void Pauseing() {}

    /// The task kit's tick: actions, then operations, then (when running) the timer check.
    void Update(float dt);
    /// The timer check alone, when running.
    void ExecUpdate(float dt);

    int actionCount() const;
    int asyncOperationCount() const { return static_cast<int>(asyncOperationNodes_.size()); }
    int taskCount() const { return static_cast<int>(runingTask_.size()); }

private:
    void UpdateActions();
    void UpdateAsyncOperation();
    void DoCheck();

    std::vector<std::unique_ptr<TaskNode>> runingTask_;
    std::vector<IAction*> actionList_;  ///< Null where removed during a pass.
    std::vector<AsyncOperationNode> asyncOperationNodes_;
    std::vector<TaskNode*> due_;  ///< Reused by DoCheck.
    bool inActionPass_ = false;
};

}  // namespace game
