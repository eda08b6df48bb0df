// game/services/AdHelper_Empty.cpp
#include "game/services/AdHelper_Empty.h"

namespace game {

void AdHelper_Empty::ShowInterstitial() {
    // Both reports are made before this call returns, so the receiver must have its result
    // callback stored beforehand.
    if (!callback_) return;
    callback_->Interstitial(AdType::Interstitial, AdStatus::Playing, "");
    callback_->Interstitial(AdType::Interstitial, AdStatus::Close, "");
}

void AdHelper_Empty::ShowRewardVideo() {
    if (!callback_) return;
    callback_->RewardedVideo(AdType::RewardVideo, AdStatus::Playing, "");
    // The reward follows Playing in the same call, with no frame in between.
    callback_->RewardedVideo(AdType::RewardVideo, AdStatus::Reward, "");
}

}  // namespace game
