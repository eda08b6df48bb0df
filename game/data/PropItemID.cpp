// game/data/PropItemID.cpp
#include "game/data/PropItemID.h"

namespace game {

// Turns an item type into its enumerator's text through a switch whose results point at string
// literals, so nothing is allocated. None (-1) has a name as well, so an empty result means a
// number outside the list.
std::string_view PropItemIDName(PropItemID id) {
    switch (id) {
        case PropItemID::None: return "None";
        case PropItemID::RemoveAds: return "RemoveAds";
        case PropItemID::GoldenPass: return "GoldenPass";
        case PropItemID::Ball: return "Ball";
        case PropItemID::Skin: return "Skin";
        case PropItemID::Tail: return "Tail";
        case PropItemID::Power: return "Power";
        case PropItemID::Money: return "Money";
        case PropItemID::VideoTicket: return "VideoTicket";
        case PropItemID::Unlock_Chanlange: return "Unlock_Chanlange";
        case PropItemID::Unlock_ExChanlange: return "Unlock_ExChanlange";
        case PropItemID::Ball_All: return "Ball_All";
        case PropItemID::Prop_UAV: return "Prop_UAV";
        case PropItemID::Prop_Random: return "Prop_Random";
        case PropItemID::Power_InfinityInTime: return "Power_InfinityInTime";
        case PropItemID::RoadMap_JumpLevel: return "RoadMap_JumpLevel";
    }
    // A value such as 15 matches no case and comes out empty; a caller that prints it has to add
    // the number itself.
    return {};
}

}  // namespace game
