// game/services/AdType.cpp
#include "game/services/AdType.h"

namespace game {

// The names become part of analytics event names, such as "RewardVideo_End", so changing one here
// renames the events sent.
std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::RewardVideo:
            return "RewardVideo";
    }
    // Reached only by a value outside the enum, for instance one cast from an integer. Without a
    // default case, compilers can warn when a new kind is not handled.
    return "Undefine";
}

std::string_view AdStatusName(AdStatus status) {
    switch (status) {
        case AdStatus::Playing:
            return "Playing";
        case AdStatus::LoadFail:
            return "LoadFail";
        case AdStatus::Ready:
            return "Ready";
        case AdStatus::Reward:
            return "Reward";
        case AdStatus::Close:
            return "Close";
        case AdStatus::PlayFail:
            return "PlayFail";
        case AdStatus::Loaded:
            return "Loaded";
        case AdStatus::Click:
            return "Click";
    }
    // The fallback for values outside the enum. The returned views point to string literals, so
    // they stay valid for the whole run.
    return "Undefine";
}

}  // namespace game
