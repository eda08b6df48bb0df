// game/data/GameDefine.cpp
#include "game/data/GameDefine.h"

#include <cstddef>

namespace game {

// Looks up the energy cap without leaving its array, and puts the live player state back to its
// start values.
int GameDefine::MaxPower() {
    int id = PowerMaxId >= 0 && PowerMaxId < static_cast<int>(MaxPowerArray.size()) ? PowerMaxId : 0;
    return MaxPowerArray[static_cast<std::size_t>(id)];
}

// Repeats the header's initial values by hand, so a default changed there must change here too.
void GameDefine::ResetToStart() {
    level_is_boss = false;
    level_boss_progress = level_progress = level_once_begin = level_boss_once_begin = -1;
    level = boss_level = money = 0;
    deltaTime = 0;
    PlayerPower = 1;
    PlayerTicket = 0;
    PowerMaxId = 0;
    isSoundOn = isMusicOn = isBlurOn = true;
    MaxPowerArray = {5, 5};
}

}  // namespace game
