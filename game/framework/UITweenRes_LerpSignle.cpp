/*
 * Uses one tween for both directions and passes its phase events on to the window root. Open and
 * Close set isClose before playing, and the shared handlers read it to choose between the open and
 * close hooks. Without a tween the window opens or closes at once.
 */
#include "game/framework/UITweenRes_LerpSignle.h"

#include "game/framework/UIAnimationRoot.h"

namespace game {

GP_REGISTER(UITweenRes_LerpSignle, "UITweenRes_LerpSignle", "VxFramework.Core.UITweenRes_LerpSignle") {
    t.Field("tween", &UITweenRes_LerpSignle::tween);
}

void UITweenRes_LerpSignle::Open() {
    if (!tween) {
        isClose = false;
        OpenAtOnce();
        return;
    }
    isClose = false;
    if (!eventsAdded_) {
        eventsAdded_ = true;
        // The handlers capture a Ref and test it, so they do nothing once the component is gone.
        engine::Ref<UITweenRes_LerpSignle> self(this);
        tween->AddEventByPercent(0, [self] {
            if (self) self->OnBegin();
        });
        tween->AddEventByPercent(1, [self] {
            if (self) self->OnEnd();
        });
    }
    if (!tween->autoPlay) tween->Play(1);
}

void UITweenRes_LerpSignle::Close() {
    if (!tween) {
        isClose = true;
        CloseAtOnce();
        return;
    }
    isClose = true;
    if (!tween->autoPlay) tween->PlayBack();
}

void UITweenRes_LerpSignle::OnBegin() {
    if (!root) return;
    if (isClose)
        root->OnCloseAnimation();
    else
        root->OnOpenAnimation();
}

void UITweenRes_LerpSignle::OnEnd() {
    if (!root) return;
    if (isClose)
        root->OnCloseAnimationEnd();
    else
        root->OpenAnimationFinished();
}

}  // namespace game
