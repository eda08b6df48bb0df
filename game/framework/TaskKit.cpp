/*
 * Creates the shared TaskLogic, copies its check interval from FrameworkMain, whose instance must
 * already be set, and passes on each update's delta time.
 */
#include "game/framework/TaskKit.h"

#include "game/framework/FrameworkMain.h"

namespace game {

void TaskKit::OnInit() {
    TaskLogic::Instance = std::make_unique<TaskLogic>();
    timerTask = TaskLogic::Instance.get();
    timerTask->checkDelay = FrameworkMain::instance->task_tick;
}

void TaskKit::OnUpdate(float deltaTime) {
    if (timerTask) timerTask->Update(deltaTime);
}

}  // namespace game
