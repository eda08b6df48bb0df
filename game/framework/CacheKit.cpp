/*
 * Obtains the cache manager through the framework main object's transform, publishes it as the
 * shared instance, then creates its groups.
 */
#include "game/framework/CacheKit.h"

#include "game/framework/FrameworkMain.h"
#include "game/framework/ManagerHelper.h"

namespace game {

void CacheKit::OnInit() {
    dataManager = ManagerHelper::AcitveManager<CacheManager>(FrameworkMain::instance->transform());
    CacheManager::instance = dataManager;
    dataManager->Create();
}

}  // namespace game
