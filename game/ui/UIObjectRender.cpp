// game/ui/UIObjectRender.cpp
#include "game/ui/UIObjectRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/framework/UpdaterManager.h"

namespace game {

// Keeps one stage for objects shown in the UI and turns it while an animation plays. Awake claims
// the shared `I` or destroys the newcomer's object, and RenderTarget then hangs a target on the
// stage and resets its angle. Turning runs through UpdaterManager: PlayAnimation adds this object,
// UpdateLogic rotates the stage by dt, and `playing_` keeps adds and removes paired.
GP_REGISTER(UIObjectRender, "UIObjectRender", "Game.UI.UIObjectRender") {
    t.Field("RenderSpace", &UIObjectRender::RenderSpace);
    t.Field("renderTarget", &UIObjectRender::renderTarget);
    t.Field("RotateSpeed", &UIObjectRender::RotateSpeed);
}

void UIObjectRender::Awake() {
    if (UIObjectRender* existing = I.get(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    I = this;
    engine::DontDestroyOnLoad(gameObject());
}

void UIObjectRender::OnDestroy() {
    StopAnimation();
    // A duplicate turned away in Awake also ends here, so `I` is cleared only by its owner;
    // otherwise the surviving stage would be lost.
    if (I.get() == this) I = {};
}

void UIObjectRender::RenderTarget(IUIObjectRenderTarget* target) {
    if (!target) return;
    target->SetParentWithReset(RenderSpace.get());
    target->SetRenderLayer(kRenderLayer);
    ResetAnimation();
}

void UIObjectRender::RemoveTarget(IUIObjectRenderTarget* target) {
    if (target) target->Recycle(true);
}

void UIObjectRender::ResetAnimation() {
    if (engine::Transform* stage = RenderSpace.get()) stage->set_localEulerAngles({0, -210, 0});
}

void UIObjectRender::PlayAnimation() {
    // Without a manager `playing_` stays false, so a later call can try again.
    if (playing_ || !UpdaterManager::I) return;
    UpdaterManager::I->Add(this);
    playing_ = true;
}

void UIObjectRender::StopAnimation() {
    if (!playing_) return;
    if (UpdaterManager::I) UpdaterManager::I->Remove(this);
    playing_ = false;
}

void UIObjectRender::UpdateLogic(float dt) {
    if (engine::Transform* stage = RenderSpace.get()) stage->Rotate(RotateSpeed * dt);
}

}  // namespace game
