/*
 * Creates the shared UpdaterManager with the capacity held by FrameworkMain, which must exist by
 * OnInit, and forwards frames and teardown to it.
 */
#include "game/framework/UpdaterKit.h"

#include "game/framework/FrameworkMain.h"

namespace game {

void UpdaterKit::OnInit() {
    UpdaterManager::I = std::make_unique<UpdaterManager>(FrameworkMain::instance->updater_max);
    manager = UpdaterManager::I.get();
    manager->Init();
}

void UpdaterKit::OnUpdate(float deltaTime) {
    if (manager) manager->Update(deltaTime);
}

void UpdaterKit::OnDestroy() {
    if (manager) manager->Destory();
}

}  // namespace game
