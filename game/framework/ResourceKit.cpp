/*
 * Creates the loader under the framework main object on init, publishes it as the shared instance
 * and ticks its hand-out on update.
 */
#include "game/framework/ResourceKit.h"

#include "game/framework/FrameworkMain.h"
#include "game/framework/ManagerHelper.h"

namespace game {

void ResourceKit::OnInit() {
    resManager = ManagerHelper::AcitveManager<ResManager>(FrameworkMain::instance->transform());
    ResManager::instance = resManager;
}

void ResourceKit::OnUpdate(float /*deltaTime*/) {
    if (resManager) resManager->Logic();
}

}  // namespace game
