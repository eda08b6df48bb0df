/*
 * Runs the base opening first and clears the touch block last, so touches work whatever the base
 * step left.
 */
#include "game/meta/devtools/UISth_Panel.h"

#include "engine/core/Reflect.h"
#include "game/framework/UIManager.h"

namespace game {

GP_REGISTER(UISth_Panel, "UISth_Panel", "UISth_Panel") {}

void UISth_Panel::OnOpen(const std::any& _data) {
    UIRoot::OnOpen(_data);
    if (UIManager* ui = UIManager::instance.get()) ui->set_DisableUITouch(false);
}

}  // namespace game
