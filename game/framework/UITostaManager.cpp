#include "game/framework/UITostaManager.h"

namespace game {

GP_REGISTER(UITostaManager, "UITostaManager", "VxFramework.Core.UITostaManager") {}

}  // namespace game
