/*
 * Plays the opening and closing percent animations and turns their 0 and 1 marks into calls on the
 * window root. The first Open that has an opening animation hangs those callbacks on both
 * animations, so Close only has to start playback.
 */
#include "game/framework/UITween_Lerp.h"

#include "game/framework/UIAnimationRoot.h"

namespace game {

GP_REGISTER(UITween_Lerp, "UITween_Lerp", "VxFramework.Core.UITween_Lerp") {
    t.Field("tweenOpen", &UITween_Lerp::tweenOpen);
    t.Field("tweenClose", &UITween_Lerp::tweenClose);
}

void UITween_Lerp::Open() {
    if (!tweenOpen) {
        OpenAtOnce();
        return;
    }
    // Puts the closing animation back at 0 before the opening one plays.
    if (tweenClose) tweenClose->SetInterpolation(0);
    if (!tweenOpen->autoPlay) tweenOpen->Play(1);
    if (isInitCallback) return;
    isInitCallback = true;
    // The callbacks hold their own reference to the window, tested when each event fires.
    engine::Ref<UIAnimationRoot> window = root;
    tweenOpen->AddEventByPercent(0, [window] {
        if (window) window->OnOpenAnimation();
    });
    tweenOpen->AddEventByPercent(1, [window] {
        if (window) window->OpenAnimationFinished();
    });
    if (tweenClose) {
        tweenClose->AddEventByPercent(0, [window] {
            if (window) window->OnCloseAnimation();
        });
        tweenClose->AddEventByPercent(1, [window] {
            if (window) window->OnCloseAnimationEnd();
        });
    }
}

void UITween_Lerp::Close() {
    if (!tweenClose) {
        CloseAtOnce();
        return;
    }
    if (!tweenClose->autoPlay) tweenClose->Play(1);
}

}  // namespace game
