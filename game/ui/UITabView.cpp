// game/ui/UITabView.cpp
#include "game/ui/UITabView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

GP_REGISTER(UITabChild, "UITabChild", "Game.UI.UITabChild") {
    t.Field("tabView", &UITabChild::tabView)
        .Field("id", &UITabChild::id)
        .Field("button", &UITabChild::button)
        .Field("buttonAni", &UITabChild::buttonAni);
}

GP_REGISTER(UITabView, "UITabView", "Game.UI.UITabView") {
    t.Field("index", &UITabView::index).Field("uITabs", &UITabView::uITabs).Field("autoInit", &UITabView::autoInit);
}

void UITabChild::Init() {
    engine::Button* b = button.get();
    // wired_ is set only once a button exists, so a tab that gets its button later can still be
    // wired by another Init.
    if (!b || wired_) return;
    wired_ = true;
    engine::Ref<UITabChild> self(this);
    b->onClick.AddListener([self] {
        // The view is looked up at the click, so the tab follows whichever view it was last given.
        if (self && self->tabView) self->tabView->OnChange(self.get());
    });
}

void UITabChild::Active() {
    if (engine::Button* b = button.get()) b->set_interactable(false);
    transform()->SetAsLastSibling();
    OnActive();
}

void UITabChild::Deactive() {
    if (engine::Button* b = button.get()) b->set_interactable(true);
    OnDeactive();
}

void UITabChild::OnActive() {
    gameObject()->SetActive(true);
}

void UITabChild::OnDeactive() {
    gameObject()->SetActive(false);
}

void UITabView::Awake() {
    // A stored list is replaced by what the hierarchy holds, and the order found there becomes the
    // tab ids.
    uITabs.clear();
    for (UITabChild* child : gameObject()->GetComponentsInChildren<UITabChild>(true)) uITabs.emplace_back(child);
    if (autoInit) Init(0);
}

void UITabView::Init(int id) {
    for (size_t i = 0; i < uITabs.size(); ++i) {
        UITabChild* child = uITabs[i].get();
        // An empty slot is skipped but keeps its number, so each id still matches its place in
        // uITabs.
        if (!child) continue;
        child->tabView = this;
        child->id = static_cast<int>(i);
        child->Init();
    }
    // Must follow the loop, because OnChange copies the child's id into index.
    if (!uITabs.empty()) ChangeTo(id);
}

void UITabView::OnChange(UITabChild* child) {
    if (!child) return;
    // Closing comes before opening: when the open tab is chosen again it is hidden and then shown,
    // while the reverse order would leave it hidden.
    if (index >= 0 && index < static_cast<int>(uITabs.size()))
        if (UITabChild* open = uITabs[static_cast<size_t>(index)].get()) open->Deactive();
    index = child->id;
    child->Active();
}

void UITabView::ChangeTo(int i) {
    // An empty slot is refused too, which leaves the current tab open.
    if (i < 0 || i >= static_cast<int>(uITabs.size()) || !uITabs[static_cast<size_t>(i)]) {
        engine::Log::Warning("UITabView on '" + gameObject()->name() + "': no tab " + std::to_string(i) + " among " +
                             std::to_string(uITabs.size()) + "; ignored");
        return;
    }
    OnChange(uITabs[static_cast<size_t>(i)].get());
}

}  // namespace game
