// game/data/PropItemID.h
#pragma once
#include <string_view>

namespace game {

/// Item and reward types; also the row index of the PropItemIcon table.
enum class PropItemID : int {
    None = -1,
    RemoveAds = 0,
    GoldenPass = 1,
    Ball = 2,
    Skin = 3,
    Tail = 4,
    Power = 5,
    Money = 6,
    VideoTicket = 7,  ///< a negative count makes tickets unlimited
    Unlock_Chanlange = 8,
    Unlock_ExChanlange = 9,
    Ball_All = 10,
    Prop_UAV = 11,
    Prop_Random = 12,
    Power_InfinityInTime = 13,  ///< count = seconds of unlimited energy
    RoadMap_JumpLevel = 14,
};

/// "Prop_UAV"...; the decimal value for a number outside the list is not named (empty).
std::string_view PropItemIDName(PropItemID id);

}  // namespace game
