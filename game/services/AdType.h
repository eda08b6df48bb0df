// game/services/AdType.h
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

/// The ad kinds.
enum class AdType : int32_t { Banner = 0, Interstitial = 1, RewardVideo = 2 };

/// The outcomes reported for a show or a unit.
enum class AdStatus : int32_t {
    Playing = 0,   ///< on screen (adapter); about to ask for a show (policy)
    LoadFail = 1,  ///< a unit failed to load; the info is the error code's name
    Ready = 2,     ///< the policy decided a show
    Reward = 3,
    Close = 4,
    PlayFail = 5,
    Loaded = 6,
    Click = 7,  ///< nothing raises it
};

/// An ad result: kind, outcome and an info text (empty except for LoadFail).
using AdResultCallback = std::function<void(AdType, AdStatus, const std::string&)>;

/// "Banner", "Interstitial", "RewardVideo".
std::string_view AdTypeName(AdType type);
std::string_view AdStatusName(AdStatus status);

}  // namespace game
