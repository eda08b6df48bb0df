/*
 * Runs queued actions one by one against the real-time clock. Delay fills two parallel lists,
 * Execute enters step 0 through Next, and Update compares the elapsed time with the current delay,
 * runs the action and moves on. Passing the last step calls Destory, which empties and unregisters
 * the chain.
 */
#include "game/framework/SequenceAction.h"

#include "engine/core/Time.h"
#include "game/framework/TaskLogic.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup); }

}  // namespace

std::shared_ptr<SequenceAction> SequenceAction::Create() {
    std::shared_ptr<SequenceAction> chain(new SequenceAction());
    chain->self_ = chain;
    chain->Init();
    return chain;
}

void SequenceAction::Init() {
    if (TaskLogic::Instance)
        TaskLogic::Instance->AddAction(this);
    else
        VxDebug::Error("SequenceAction: no task manager to run it");
}

SequenceAction& SequenceAction::Delay(float _delay, std::function<void()> _action) {
    _list.push_back(std::move(_action));
    _listTime.push_back(_delay);
    return *this;
}

void SequenceAction::Execute() { Next(); }

void SequenceAction::Next() {
    ++index;
    if (index >= static_cast<int>(_list.size())) {
        Destory();
        return;
    }
    timestamp = Now();
    currentDelay = _listTime[static_cast<size_t>(index)];
}

void SequenceAction::Update() {
    std::shared_ptr<SequenceAction> keep = self_;  // the last step lets go of the chain
    // `index` is -1 until Execute, so a chain still being built idles here.
    if (index < 0 || index >= static_cast<int>(_list.size())) return;
    if (currentDelay > Now() - timestamp) return;
    const std::function<void()>& action = _list[static_cast<size_t>(index)];
    try {
        if (action) action();
    } catch (...) {
        Destory();  // the task kit drops a failing action; the chain goes with it
        throw;
    }
    // The next delay starts only now: with delays of 0.5 and 0.2 and Execute at 10.0, a first step
    // that runs at 10.6 puts the second at 10.8 or later.
    Next();
}

void SequenceAction::Destory() {
    _list.clear();
    _listTime.clear();
    if (TaskLogic::Instance) TaskLogic::Instance->RemoveAction(this);
    self_.reset();
}

}  // namespace game
