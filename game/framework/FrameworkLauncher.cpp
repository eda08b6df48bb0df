/*
 * Brings the game up in two stages: waking runs the subclass hook and then applies the frame rate,
 * and starting opens the named window or, when none is named, loads the launch scene. A failure of
 * either is only logged.
 */
#include "game/framework/FrameworkLauncher.h"

#include "game/framework/UIManager.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(FrameworkLauncher, "FrameworkLauncher", "VxFramework.Core.FrameworkLauncher") {
    t.Field("LauncheScene", &FrameworkLauncher::LauncheScene);
    t.Field("LauncheUI", &FrameworkLauncher::LauncheUI);
    t.Field("FrameRate", &FrameworkLauncher::FrameRate);
}

void FrameworkLauncher::Awake() {
    OnAwake();
    // Read after OnAwake, so a subclass can still change FrameRate there.
    engine::Application::targetFrameRate = FrameRate;
}

void FrameworkLauncher::Start() {
    GameStart();
}

void FrameworkLauncher::GameStart() {
    if (!LauncheUI.empty()) {
        if (UIManager* ui = UIManager::instance.get())
            ui->OpenUI(LauncheUI, {}, true, nullptr);
        else
            VxDebug::Error("FrameworkLauncher: no window manager to open '" + LauncheUI + "'");
        // A named window rules out the scene, even when there was no window manager to open it.
        return;
    }
    // A copy: loading replaces the current scene, and this component with it.
    const std::string scene = LauncheScene;
    if (!engine::SceneManager::Get().LoadScene(scene))
        VxDebug::Error("FrameworkLauncher: unknown scene '" + scene + "'");
}

}  // namespace game
