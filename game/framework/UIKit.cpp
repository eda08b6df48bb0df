/*
 * Each manager is found or made under the framework main object's transform and published in its
 * static pointer before its Init runs, so FrameworkMain::instance must be set before OnInit is
 * called.
 */
#include "game/framework/UIKit.h"

#include "game/framework/FrameworkMain.h"
#include "game/framework/ManagerHelper.h"

namespace game {

void UIKit::OnInit() {
    engine::Transform* parent = FrameworkMain::instance->transform();
    manager = ManagerHelper::AcitveManager<UIManager>(parent);
    UIManager::instance = manager;
    manager->Init();
    tostaManager = ManagerHelper::AcitveManager<UITostaManager>(parent);
    UITostaManager::instance = tostaManager;
    tostaManager->Init();
    effectManager = ManagerHelper::AcitveManager<UIEffectManager>(parent);
    UIEffectManager::I = effectManager;
    effectManager->Init();
}

void UIKit::OnUpdate(float /*deltaTime*/) {
    if (manager) manager->Logic();
}

}  // namespace game
