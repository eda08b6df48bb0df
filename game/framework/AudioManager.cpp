#include "game/framework/AudioManager.h"

namespace game {

GP_REGISTER(AudioManager, "AudioManager", "VxFramework.Core.AudioManager") {}

}  // namespace game
