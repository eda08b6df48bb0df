// game/data/GameDataPkgId.h
#pragma once

namespace game {

/// The positions of the values in the game data package (GameDataHelper::Data).
enum class GameDataPkgId {
    Number_RemoveError_Consumption = 0,
    Number_Level_Get = 1,
    Number_LevelResult_AdReward = 2,
    Number_Boss_Level_Get = 3,
    Number_Paint_Add = 4,
    Number_AdReward_Money = 5,
    Number_AdReward_N2 = 6,
    Number_N2_Duration = 7,
};

}  // namespace game
