/*
 * Publishes the pool manager through PoolManager::instance in OnInit, so code that reaches the
 * pools by that pointer depends on OnInit having run.
 */
#include "game/framework/PoolKit.h"

#include "game/framework/FrameworkMain.h"
#include "game/framework/ManagerHelper.h"

namespace game {

void PoolKit::OnInit() {
    poolManager = ManagerHelper::AcitveManager<PoolManager>(FrameworkMain::instance->transform());
    PoolManager::instance = poolManager;
}

void PoolKit::OnUpdate(float deltaTime) {
    if (poolManager) poolManager->UsingLogic(deltaTime);
}

}  // namespace game
