/*
 * Covers the screen, then switches scenes behind the cover. OnOpen turns its data into sceneName,
 * and the end of the opening animation starts LoadLevel, which reads that name after a short
 * unscaled delay.
 */
#include "game/meta/UIChangeScene.h"

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/SceneHelper.h"

namespace game {

GP_REGISTER(UIChangeScene, "UIChangeScene", "UIChangeScene") {}

void UIChangeScene::OnOpen(const std::any& _data) {
    UILoading::OnOpen(_data);
    // Clears the name of an earlier opening; data that is no string, or a null char pointer, then
    // means the return to the game scene.
    sceneName.reset();
    if (const auto* text = std::any_cast<std::string>(&_data))
        sceneName = *text;
    else if (const auto* chars = std::any_cast<const char*>(&_data); chars && *chars)
        sceneName = std::string(*chars);
    if (AudioManager::instance) AudioManager::instance->StopAll(kSoundFadeSeconds);
}

void UIChangeScene::OnOpenAnimationEnd() {
    UIAnimationRoot::OnOpenAnimationEnd();
    status = kIdle;
    PellNotifyMsgHelper::Send_GameCmd("IdleBallShow");
    engine::StartTask(this, LoadLevel());
}

engine::Task UIChangeScene::LoadLevel() {
    co_await engine::DelayUnscaled(kSwitchDelaySeconds);
    if (sceneName && *sceneName == kReload) {
        SceneHelper::Reload();
    } else if (sceneName) {
        // The completion callback runs later, so it carries its own copy of the name.
        const std::string name = *sceneName;
        SceneHelper::AddSceneAsync(name, [name](engine::AsyncOperation&) { SceneHelper::SetActiveScene(name); });
    } else {
        PellNotifyMsgHelper::Send_GameCmd("GameExit");
        SceneHelper::UnloadScene(kUpgradeScene,
                                 [](engine::AsyncOperation&) { PellNotifyMsgHelper::Send_GameCmd("IdleBallBack"); });
        SceneHelper::SetActiveScene(kGameScene);
    }
}

}  // namespace game
