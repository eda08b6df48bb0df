// app/ConsentAnswer.cpp
#include "app/ConsentAnswer.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "game/services/PrivacyPanel.h"
#include "game/services/SDKGlobalData.h"

namespace gridpark {

namespace {
// One test shared by ConsentAsked and TapConsentYes, so both agree on when the dialog asks: the
// panel exists, is active in the scene and stands on page 0.
game::PrivacyPanel* AskingPanel() {
    game::SDKGlobalData* data = game::SDKGlobalData::instance.get();
    game::PrivacyPanel* panel = data ? data->privacyPanel.get() : nullptr;
    if (!panel || !panel->gameObject()->activeInHierarchy() || panel->CurrentPage() != 0) return nullptr;
    return panel;
}
}  // namespace

bool ConsentAsked() {
    return AskingPanel() != nullptr;
}

TapResult TapConsentYes() {
    game::PrivacyPanel* panel = AskingPanel();
    // Tested again here, so a call made without ConsentAsked fails with a reason instead of
    // reaching a null panel.
    if (!panel) return {false, "the consent dialog is not asking", {}};
    engine::GameObject* yes = engine::ObjectTree::Resolve(panel->gameObject(), "Page0/Btn_Yes");
    if (!yes) return {false, "the consent dialog has no Page0/Btn_Yes", {}};
    return TapObject(yes, "Page0/Btn_Yes");
}

}  // namespace gridpark
