/*
 * Funnels the engine's separate pointer callbacks into the single OnTouchEvent hook, and shows or
 * hides by switching the whole object active.
 */
#include "game/framework/UIBase.h"

#include "engine/core/GameObject.h"

namespace game {

GP_REGISTER(UIBase, "UIBase", "VxFramework.Core.UIBase") {}

void UIBase::OnPointerDown(engine::PointerEventData& e) {
    // Set before the hook, so an override already sees the new state.
    isTouched = true;
    OnTouchEvent(UITouchType::Press, e);
}

void UIBase::OnPointerUp(engine::PointerEventData& e) {
    isTouched = false;
    OnTouchEvent(UITouchType::Up, e);
}

void UIBase::OnPointerClick(engine::PointerEventData& e) {
    OnTouchEvent(UITouchType::Click, e);
}

void UIBase::SetVisible(bool _true) {
    gameObject()->SetActive(_true);
}

}  // namespace game
