#include "game/framework/UITween_Animator.h"

#include "game/framework/UIAnimationRoot.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UITween_Animator, "UITween_Animator", "VxFramework.Core.UITween_Animator") {
    t.Field("animator", &UITween_Animator::animator);
    t.Method("OnOpenStart", &UITween_Animator::OnOpenStart);
    t.Method("OnOpenEnd", &UITween_Animator::OnOpenEnd);
    t.Method("OnCloseStart", &UITween_Animator::OnCloseStart);
    t.Method("OnCloseEnd", &UITween_Animator::OnCloseEnd);
}

void UITween_Animator::PlayState(const char* state) {
    if (!animator) {
        VxDebug::Info("No Tween Find");
        return;
    }
    animator->set_enabled(true);
    animator->Play(state);
}

void UITween_Animator::Open() {
    PlayState("Open");
}

void UITween_Animator::Close() {
    PlayState("Close");
}

void UITween_Animator::OnOpenStart() {
    if (root) root->OnOpenAnimation();
}

void UITween_Animator::OnOpenEnd() {
    if (root) root->OpenAnimationFinished();
}

void UITween_Animator::OnCloseStart() {
    if (root) root->OnCloseAnimation();
}

void UITween_Animator::OnCloseEnd() {
    if (root) root->OnCloseAnimationEnd();
}

}  // namespace game
