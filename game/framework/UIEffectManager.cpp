#include "game/framework/UIEffectManager.h"

namespace game {

GP_REGISTER(UIEffectManager, "UIEffectManager", "VxFramework.Core.UIEffectManager") {}

}  // namespace game
