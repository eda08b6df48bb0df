/*
 * Creates the sound manager under the framework's main object, publishes it as the shared instance
 * before Init, and drives its per-frame cleanup.
 */
#include "game/framework/AudioKit.h"

#include "game/framework/FrameworkMain.h"
#include "game/framework/ManagerHelper.h"

namespace game {

void AudioKit::OnInit() {
    manager = ManagerHelper::AcitveManager<AudioManager>(FrameworkMain::instance->transform());
    AudioManager::instance = manager;
    manager->Init();
}

void AudioKit::OnUpdate(float deltaTime) {
    if (manager) manager->Logic(deltaTime);
}

}  // namespace game
