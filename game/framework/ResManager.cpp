#include "game/framework/ResManager.h"

namespace game {

GP_REGISTER(ResManager, "ResManager", "VxFramework.Core.ResManager") {}

}  // namespace game
