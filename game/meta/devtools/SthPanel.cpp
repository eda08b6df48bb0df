/*
 * Fills two labels once at start from the application's static product name and version, skipping
 * a label that isn't assigned, and lets the OK button deactivate the whole panel object.
 */
#include "game/meta/devtools/SthPanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace game {

GP_REGISTER(SthPanel, "SthPanel", "SthPanel") {
    t.Field("text_version", &SthPanel::text_version)
        .Field("text_name", &SthPanel::text_name)
        .Method("OnClickOKBtn", &SthPanel::OnClickOKBtn);
}

void SthPanel::Start() {
    if (engine::Text* name = text_name.get()) name->set_text(engine::Application::productName);
    if (engine::Text* version = text_version.get()) version->set_text(engine::Application::version);
}

void SthPanel::OnClickOKBtn() { gameObject()->SetActive(false); }

}  // namespace game
