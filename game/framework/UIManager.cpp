#include "game/framework/UIManager.h"

namespace game {

GP_REGISTER(UIManager, "UIManager", "VxFramework.Core.UIManager") {}

}  // namespace game
