#include "game/framework/UIAnimationRoot.h"

#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UIAnimationRes, "UIAnimationRes", "VxFramework.Core.UIAnimationRes") {
    t.Field("root", &UIAnimationRes::root);
}

GP_REGISTER(UIAnimationRoot, "UIAnimationRoot", "VxFramework.Core.UIAnimationRoot") {
    t.Field("uIAnimationRes", &UIAnimationRoot::uIAnimationRes);
}

void UIAnimationRes::Awake() {
    if (!root) root = GetComponent<UIAnimationRoot>();
}

namespace {
void ReleaseCover() {
    if (UIManager::instance) UIManager::instance->set_DisableUITouch(false);
}
}  // namespace

void UIAnimationRes::OpenAtOnce() {
    VxDebug::Info("No Tween Find");
    engine::Ref<UIAnimationRoot> window = root;
    if (window) window->OnOpenAnimation();
    if (window) window->OpenAnimationFinished();
}

void UIAnimationRes::CloseAtOnce() {
    VxDebug::Info("No Tween Find");
    engine::Ref<UIAnimationRoot> window = root;
    if (window) window->OnCloseAnimation();
    if (window) window->OnCloseAnimationEnd();
}

void UIAnimationRoot::OnOpen(const std::any& /*_data*/) {
    opening_ = true;
    if (!uIAnimationRes) {
        // Without a transition nothing would ever end the opening: let the game go on.
        VxDebug::Info("No Tween Find");
        OpenAnimationFinished();
        return;
    }
    uIAnimationRes->Open();
}

void UIAnimationRoot::OnClose() {
    if (opening_) {
        // Closed before its open animation ended: the end will not come to release the cover.
        opening_ = false;
        ReleaseCover();
    }
    if (!uIAnimationRes) {
        VxDebug::Info("No Tween Find");
        OnCloseAnimationEnd();
        return;
    }
    uIAnimationRes->Close();
}

void UIAnimationRoot::Show() {
    if (uIAnimationRes) uIAnimationRes->Open();
}

void UIAnimationRoot::Hide() {
    if (uIAnimationRes) uIAnimationRes->Close();
}

void UIAnimationRoot::OnOpenAnimationEnd() {
    ReleaseCover();
}

void UIAnimationRoot::OnCloseAnimationEnd() {
    RemoveFormCanvas();
}

void UIAnimationRoot::OpenAnimationFinished() {
    opening_ = false;
    // A late end from a window already closed must not lift the cover of a newer request.
    if (!open_) return;
    ReleaseCover();
    OnOpenAnimationEnd();
}

}  // namespace game
