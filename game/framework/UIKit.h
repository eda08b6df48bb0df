// game/framework/UIKit.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/FrameworkKit.h"
#include "game/framework/UIEffectManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UITostaManager.h"

namespace game {

/// Makes the window, toast and UI-effect managers (in that order) and ticks the windows.
class UIKit : public FrameworkKit {
public:
    engine::Ref<UIManager> manager;
    engine::Ref<UITostaManager> tostaManager;
    engine::Ref<UIEffectManager> effectManager;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
