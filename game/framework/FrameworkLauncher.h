// game/framework/FrameworkLauncher.h
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

/// Base of the game's entry component. When it wakes it calls OnAwake and sets the target
/// frame rate; before its first frame it calls GameStart.
class FrameworkLauncher : public engine::Component {
    GP_OBJECT(FrameworkLauncher, engine::Component)

public:
    std::string LauncheScene;  ///< Scene loaded at start when no window is named.
    std::string LauncheUI;     ///< Type name of the window opened at start.
    int FrameRate = 60;

    void Awake() override;
    void Start() override;

protected:
    virtual void OnAwake() {}
    /// Opens LauncheUI as a single window when it is named, else loads LauncheScene.
    virtual void GameStart();
};

}  // namespace game
