// game/data/UIRedPoint.cpp
#include "game/data/UIRedPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/RedPointManager.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UIRedPoint, "UIRedPoint", "Game.UIRedPoint") {
    t.Field("animation", &UIRedPoint::animation).Field("SendId", &UIRedPoint::SendId).Field("isShow", &UIRedPoint::isShow);
}

void UIRedPoint::Start() {
    RedPointManager& manager = *RedPointManager::GetInstance();
    const RedPointLogicNode* node = manager.GetNode(SendId);
    if (!node)
        VxDebug::Warnning("UIRedPoint: badge " + std::to_string(static_cast<int>(SendId)) +
                          " has no logic node; it stays hidden");
    // A missing node short-circuits to false, so the badge hides itself. Applying the state here
    // matters because the subscription below only covers later messages.
    OnMessage(node && node->IsShow());
    manager.SubscribeMessage(SendId, {this, &UIRedPoint::OnMessage});
    subscribed_ = true;
}

void UIRedPoint::OnDestroy() {
    if (subscribed_ && RedPointManager::I) RedPointManager::I->UnSubscribeMessage(SendId, {this, &UIRedPoint::OnMessage});
    subscribed_ = false;
}

void UIRedPoint::OnMessage(bool show) {
    if (VxLerpAnimation* ani = animation.get()) {
        if (show)
            ani->Play(-1);
        else
            ani->Stop();
    }
    // This deactivates the badge's own object, yet the subscription lasts until OnDestroy, so a
    // later true can show it again.
    gameObject()->SetActive(show);
    isShow = show;
}

}  // namespace game
