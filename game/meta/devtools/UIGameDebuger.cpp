/*
 * Maps the object name of a clicked button to an action by comparing it with fixed strings; a name
 * that matches none of them does nothing. The handler is registered by name.
 */
#include "game/meta/devtools/UIGameDebuger.h"

#include "engine/core/Reflect.h"
#include "game/framework/UIManager.h"
#include "game/meta/devtools/UISth_Panel.h"
#include "game/services/SdkHelper.h"

namespace game {

GP_REGISTER(UIGameDebuger, "UIGameDebuger", "UIGameDebuger") {
    t.Method("OnClick", &UIGameDebuger::OnClick);
}

void UIGameDebuger::OnClick(const std::string& buttonName) {
    if (buttonName == "MediationDebug") {
        SdkHelper::ShowAdDebug();
    } else if (buttonName == "CreativeDebugger") {
        // No creative debugger stands in for the SDK's.
    } else if (buttonName == "UISth_Panel") {
        // Without a UI manager the click has no effect.
        if (UIManager* ui = UIManager::instance.get()) ui->OpenUI<UISth_Panel>({}, true);
    }
}

}  // namespace game
