// game/meta/UIRemoveAds.cpp
#include "game/meta/UIRemoveAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/ui/Text.h"
#include "game/services/IAPTools.h"

namespace game {

GP_REGISTER(UIRemoveAds, "UIRemoveAds", "UIRemoveAds") {
    t.Method("Buy", &UIRemoveAds::Buy);
    t.Method("Close", &UIRemoveAds::Close);
}

// The label is filled before the base class opens the window, so the price text is already set
// when its opening begins.
void UIRemoveAds::OnOpen(const std::any& _data) {
    // What the purchase costs, as the store lists it ("---" before it has).
    if (engine::GameObject* label = engine::ObjectTree::Resolve(gameObject(), "Panel/Btn_Buy/Text"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->set_text(IAPTools::I ? IAPTools::I->GetIAPPrice(kProduct) : std::string("---"));
    UIAnimationRoot::OnOpen(_data);
}

// Only starts the purchase and leaves the window open; without the purchase service it does
// nothing.
void UIRemoveAds::Buy() {
    if (IAPTools::I) IAPTools::I->BuyItem(kProduct);
}

// Reacts to the command name alone, whatever caused it to be sent.
void UIRemoveAds::OnUICmd(NotifyEvent& event) {
    if (event.Cmd == "UICmd_Close") Close();
}

}  // namespace game
