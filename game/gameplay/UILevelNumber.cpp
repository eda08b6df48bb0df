/*
 * Sets the displayed number to the chosen type's level id plus an offset: id 7 with Offset 1 gives
 * 8.
 */
#include "game/gameplay/UILevelNumber.h"

#include "game/data/LevelSetting.h"

namespace game {

GP_REGISTER(UILevelNumber, "UILevelNumber", "UILevelNumber") {
    t.Field("Offset", &UILevelNumber::Offset);
    t.Field("type", &UILevelNumber::type);
}

void UILevelNumber::Refresh() {
    set_number(LevelSetting::GetInstance()->GetLevelId(type) + Offset);
}

}  // namespace game
