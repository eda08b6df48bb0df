// game/framework/TaskKit.h
#pragma once
#include "game/framework/FrameworkKit.h"
#include "game/framework/TaskLogic.h"

namespace game {

/// Makes the task manager and ticks its actions, operations and timers every frame.
class TaskKit : public FrameworkKit {
public:
    TaskLogic* timerTask = nullptr;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
