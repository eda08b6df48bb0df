// game/ui/UIDefine.cpp
#include "game/ui/UIDefine.h"

namespace game {

GP_REGISTER(UIDefine, "UIDefine", "Game.UI.UIDefine") {}

}  // namespace game
