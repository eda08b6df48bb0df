// game/services/AdHelper.cpp
#include "game/services/AdHelper.h"

#include "game/services/AdHelper_Empty.h"
#include "game/services/AdHelper_Max.h"

namespace game {

AdHelper::~AdHelper() {
    // Clears the adapter's callback only if it still points here, so a callback set by another
    // owner stays.
    if (auto* a = adHelper(); a && a->adHelperCallback() == this) a->set_adHelperCallback(nullptr);
}

// The stand-by adapter wins when it exists. The raw adapter_ pointer is handed out only while the
// component reference still holds.
IAdCommpent* AdHelper::adHelper() const {
    if (standBy_) return standBy_.get();
    return adapterComponent_ ? adapter_ : nullptr;
}

void AdHelper::Init() {
    AdHelper_Max* max = host_ ? host_->AddComponent<AdHelper_Max>() : nullptr;
    if (max) {
        // Must precede Init, which copies the ad keys from this record.
        max->setting = setting_;
        adapterComponent_ = max;
        adapter_ = max;
    } else {
        standBy_ = std::make_unique<AdHelper_Empty>();
        adapter_ = standBy_.get();
    }
    adapter_->Init();
    // Set after Init, so reports raised during Init have no receiver and are dropped.
    adapter_->set_adHelperCallback(this);
}

void AdHelper::BeginLoad() {
    if (auto* a = adHelper()) a->BeginLoad();
}
void AdHelper::SetGPDRFlag(bool isConsent) {
    if (auto* a = adHelper()) a->SetGDPRFlag(isConsent);
}
bool AdHelper::IsRewardReady() {
    auto* a = adHelper();
    return a && a->IsRewardReady();
}
bool AdHelper::IsInterstitialReady() {
    auto* a = adHelper();
    return a && a->IsInterstitialReady();
}
void AdHelper::ShowBanner() {
    if (auto* a = adHelper()) a->ShowBanner();
}
void AdHelper::HideBanner() {
    if (auto* a = adHelper()) a->HideBanner();
}
std::string AdHelper::GetSdkName(AdType type) {
    auto* a = adHelper();
    return a ? a->GetSdkName(type) : std::string();
}

void AdHelper::ShowInterstitial(AdResultCallback callback) {
    auto* a = adHelper();
    if (!a || !a->IsInterstitialReady()) return;
    // Kept before the show starts, because the stand-by adapter reports from inside its show call.
    InterstitialCallback = std::move(callback);
    a->ShowInterstitial();
}

void AdHelper::ShowRewardVideo(AdResultCallback callback) {
    // Replaces the callback of the previous show even if this one fails, so the PlayFail report
    // reaches the new caller.
    RewardCallback = std::move(callback);
    if (auto* a = adHelper())
        a->ShowRewardVideo();
    else if (RewardCallback)
        RewardCallback(AdType::RewardVideo, AdStatus::PlayFail, "");
}

void AdHelper::RewardedVideo(AdType type, AdStatus status, const std::string& info) {
    if (auto callback = RewardCallback)
        callback(type, status, info);  // a copy: the callback may start a new show
}

void AdHelper::Interstitial(AdType type, AdStatus status, const std::string& info) {
    // Works on a copy, as in RewardedVideo. The stored callback is not cleared, so later reports
    // such as Loaded or LoadFail reach it too.
    if (auto callback = InterstitialCallback) callback(type, status, info);
}

}  // namespace game
