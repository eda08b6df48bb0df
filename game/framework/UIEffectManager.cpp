/*
 * Preloads pooled UI effects, counts the load requests still pending and runs one waiting action
 * when that count falls to zero.
 */
#include "game/framework/UIEffectManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/framework/UITostaManager.h"

namespace game {

GP_REGISTER(UIEffectManager, "UIEffectManager", "VxFramework.Core.UIEffectManager") {}

void UIEffectManager::Init() {
    canvas = SetUpManagerCanvas(this);
    effectPool.SetParent(canvas->transform());
}

void UIEffectManager::CacheUIEffect(std::string_view _path, int _count) {
    // Counted before the load starts, so a load that finishes within the call still balances.
    ++TypeCount;
    effectPool.LoadRes(_path, _count, [this] { Callback(); });
}

void UIEffectManager::Callback() {
    --TypeCount;
    if (TypeCount <= 0 && WaitCallback) {
        // Moved out and cleared before the call, so the action may itself call Wait again.
        auto callback = std::move(WaitCallback);
        WaitCallback = nullptr;
        callback();
    }
}

void UIEffectManager::Update() {
    effectPool.UsingLogic(engine::Time::unscaledDeltaTime);
}

}  // namespace game
