// game/services/LinkItem.cpp
#include "game/services/LinkItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/PrivacyPanel.h"

namespace game {

GP_REGISTER(LinkItem, "LinkItem", "Vx.Sdk.LinkItem") {
    t.Field("itemIndex", &LinkItem::itemIndex).Method("OnClick", &LinkItem::OnClick);
}

void LinkItem::Awake() {
    // The lambda captures this row, so the listener must not outlive it; a row without a Button
    // gets none.
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void LinkItem::OnClick() {
    // The dialog is looked up at each click, so rows need no stored reference to it.
    if (auto* panel = gameObject()->GetComponentInParent<PrivacyPanel>()) panel->OnClickLinkItem(this);
}

}  // namespace game
