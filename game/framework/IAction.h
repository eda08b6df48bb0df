// game/framework/IAction.h
#pragma once

namespace game {

/// A per-frame action of the task kit (TaskLogic::AddAction).
class IAction {
public:
    virtual ~IAction() = default;
    virtual void Update() = 0;
    virtual void Init() = 0;
    virtual void Destory() = 0;
};

}  // namespace game
