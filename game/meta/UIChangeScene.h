// game/meta/UIChangeScene.h
#pragma once
#include <any>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/meta/UILoading.h"

namespace game {

/// The cover of a scene switch. Its data picks the switch: none returns to the game scene
/// (unloading "Upgrade"), "Reload" reloads the active scene, any other text adds that scene
/// and makes it active. Sounds fade out as it opens; its bar never fills by itself, so it
/// stays until the scene that takes over posts "Close" on `Msg_OnLoadingUICmd`.
class UIChangeScene : public UILoading {
    GP_OBJECT(UIChangeScene, UILoading)

public:
    static constexpr const char* kReload = "Reload";
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kUpgradeScene = "Upgrade";
    static constexpr float kSwitchDelaySeconds = 0.1f;
    static constexpr float kSoundFadeSeconds = 0.5f;

    /// The scene to switch to; empty to return to the game scene.
    std::optional<std::string> sceneName;

    void OnOpen(const std::any& _data = {}) override;
    void OnOpenAnimationEnd() override;

private:
    engine::Task LoadLevel();
};

}  // namespace game
