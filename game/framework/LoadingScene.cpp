/*
 * Asks the window manager to open the scene-change window at start, or logs an error and gives up
 * without a manager.
 */
#include "game/framework/LoadingScene.h"

#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(LoadingScene, "LoadingScene", "LoadingScene") {}

void LoadingScene::Start() {
    if (!UIManager::instance) {
        VxDebug::Error("LoadingScene: no window manager to open UIChangeScene");
        return;
    }
    UIManager::instance->OpenUI(kWindow, {}, true, nullptr);
}

}  // namespace game
