#include "game/framework/UIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/framework/UIManager.h"

namespace game {

GP_REGISTER(UIRoot, "UIRoot", "VxFramework.Core.UIRoot") {
    t.Field("isSingle", &UIRoot::isSingle);
    t.Method("Close", &UIRoot::Close);
}

void UIRoot::OnInit() {
    uiComments.clear();
    // Another window's root is ticked by the window manager, never by this one: two roots
    // on one object would otherwise tick each other without end.
    for (UIBase* widget : gameObject()->GetComponentsInChildren<UIBase>(true))
        if (widget != this && !dynamic_cast<UIRoot*>(widget)) uiComments.emplace_back(widget);
}

void UIRoot::OnLogic() {
    for (size_t i = 0; i < uiComments.size(); ++i)
        if (UIBase* widget = uiComments[i].get()) widget->OnLogic();
}

void UIRoot::OnOpen(const std::any& /*_data*/) {
    if (UIManager::instance) UIManager::instance->set_DisableUITouch(false);
}

void UIRoot::RemoveFormCanvas() {
    if (isCacheMode) {
        if (UIManager::instance) UIManager::instance->RecycleUI(this);
        return;
    }
    if (isDestory) return;
    isDestory = true;
    transform()->SetParent(nullptr, false);
    engine::Destroy(gameObject());
}

void UIRoot::OnClose() {
    RemoveFormCanvas();
}

void UIRoot::Close() {
    if (UIManager::instance) UIManager::instance->CloseUI(this);
}

}  // namespace game
