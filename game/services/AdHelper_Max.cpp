// game/services/AdHelper_Max.cpp
#include "game/services/AdHelper_Max.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/services/VxSdkSetting.h"
#include "sdk/ads/AdMediation.h"

namespace game {

using engine::Log;

// The retry timers reach these two methods by name through Invoke, so the registered names must
// match the strings used there.
GP_REGISTER(AdHelper_Max, "AdHelper_Max", "Vx.Sdk.Helper.AdHelper_Max") {
    t.Method("LoadInterstitial", &AdHelper_Max::LoadInterstitial)
        .Method("LoadRewardedAd", &AdHelper_Max::LoadRewardedAd);
}

// Doubles the delay with each failure: 1 gives 2, 3 gives 8, 6 gives 64, and 7 or more stays at
// 64. The clamp also keeps the shift in range and treats 0 as 1.
float AdHelper_Max::RetryDelay(int failures) {
    return static_cast<float>(1 << std::clamp(failures, 1, 6));
}

sdk::AdMediation& AdHelper_Max::Sdk() const {
    return sdk::AdMediation::Current();
}

void AdHelper_Max::Report(bool rewarded, AdStatus status, const std::string& info) {
    if (!adHelperCallback_) return;
    if (rewarded)
        adHelperCallback_->RewardedVideo(AdType::RewardVideo, status, info);
    else
        adHelperCallback_->Interstitial(AdType::Interstitial, status, info);
}

void AdHelper_Max::Init() {
    Log::Info("AdHelper_Max Init");
    // Stands in until a loaded or displayed ad names its real network.
    interstitialSdk = "max";
    rewardSdk = "max";
    ApplyKeys();
    // The handler is in place before Initialize, so the start event cannot be missed. The keys
    // were read before that, as SetSdkKey needs them.
    Sdk().events.initialized = [this] { OnSdkInitialized(); };
    Sdk().SetSdkKey(MediationSdkKey);
    Sdk().Initialize();
}

void AdHelper_Max::ApplyKeys() {
    // The ids are configuration of the app package; they stay out of the log.
    MediationSdkKey = setting ? setting->Maxkey : std::string();
    InterstitialAdUnitId = setting ? setting->Max_Interstitial : std::string();
    RewardedAdUnitId = setting ? setting->Max_RewardedAd : std::string();
    BannerAdUnitId = setting ? setting->Max_Banner : std::string();
    MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
}

// Connects the SDK's events to the status reports. Loaded ads reset the retry count, failed loads
// schedule a retry, and a closed or undisplayable ad requests its successor at once.
void AdHelper_Max::OnSdkInitialized() {
    Log::Info("AdHelper_Max SDK initialized");
    auto& ev = Sdk().events;

    ev.interstitialLoaded = [this](const sdk::AdInfo& info) {
        Log::Info("Interstitial loaded");
        interstitialSdk = info.networkName;
        // The next failure starts the back-off again at 2 seconds.
        interstitialRetryAttempt = 0;
        Report(false, AdStatus::Loaded);
    };
    ev.interstitialLoadFailed = [this](const std::string&, const sdk::AdError& error) {
        Log::Info("Interstitial failed to load with error code: " + error.code);
        Log::Info("Interstitial failed to load with error info: " + error.message);
        // Counted before the delay is computed, so the first failure asks for RetryDelay(1), which
        // is 2 seconds.
        ++interstitialRetryAttempt;
        Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
        Report(false, AdStatus::LoadFail, error.code);
    };
    ev.interstitialDisplayFailed = [this](const sdk::AdError& error, const sdk::AdInfo&) {
        Log::Info("Interstitial failed to display with error code: " + error.code);
        Log::Info("Interstitial failed to display with error info: " + error.message);
        // A display failure loads again without delay and leaves the retry count alone, since that
        // counts load failures.
        LoadInterstitial();
        Report(false, AdStatus::PlayFail);
    };
    ev.interstitialDisplayed = [this](const sdk::AdInfo& info) {
        interstitialSdk = info.networkName;
        Report(false, AdStatus::Playing);
    };
    ev.interstitialHidden = [this](const sdk::AdInfo&) {
        Log::Info("Interstitial dismissed");
        // Loads the next ad as soon as this one closes, so that a later show can find one ready.
        LoadInterstitial();
        Report(false, AdStatus::Close);
    };

    ev.rewardedLoaded = [this](const sdk::AdInfo& info) {
        Log::Info(" Rewarded ad loaded");
        rewardSdk = info.networkName;
        rewardedRetryAttempt = 0;
        Report(true, AdStatus::Loaded);
    };
    ev.rewardedLoadFailed = [this](const std::string&, const sdk::AdError& error) {
        Log::Info("Rewarded ad failed to load with error code: " + error.code);
        Log::Info("Rewarded ad failed to load with error info: " + error.message);
        Report(true, AdStatus::LoadFail, error.code);
        ++rewardedRetryAttempt;
        Invoke("LoadRewardedAd", RetryDelay(rewardedRetryAttempt));
    };
    ev.rewardedDisplayFailed = [this](const sdk::AdError& error, const sdk::AdInfo& info) {
        Log::Info("Rewarded ad failed to display with error code: " + error.code);
        Log::Info("Rewarded ad failed to display with error info: " + error.message);
        LoadRewardedAd();
        // A failure of an earlier show must not end the one now running.
        if (rewardShowPending_ || IsCurrentRewardShow(info.showId)) {
            rewardShowPending_ = false;
            // Far below 2, so reward or closing events that still arrive for this show cannot add
            // up to a grant.
            callTimes = -999;
            Report(true, AdStatus::PlayFail);
        }
    };
    ev.rewardedDisplayed = [this](const sdk::AdInfo& info) {
        Log::Info("Rewarded ad displayed");
        rewardSdk = info.networkName;
        if (!rewardShowPending_) return;  // not a show this adapter asked for
        rewardShowPending_ = false;
        // Ties the later reward and closing events to this show by its id.
        rewardShowId_ = info.showId;
        Report(true, AdStatus::Playing);
    };
    ev.rewardedClicked = [](const sdk::AdInfo&) { Log::Info("Rewarded ad clicked"); };
    ev.rewardReceived = [this](const sdk::AdInfo& info) {
        Log::Info("Rewarded ad received reward");
        // Counts as one of the two events a grant needs.
        OnReward(info.showId);
    };
    ev.rewardedHidden = [this](const sdk::AdInfo& info) {
        Log::Info("Rewarded ad dismissed");
        // Loads the next ad even when the closed show is not the current one; only the counting
        // and the reports below are limited to the current show.
        LoadRewardedAd();
        if (!IsCurrentRewardShow(info.showId)) return;
        // The closing is the other half of a grant. Reward received makes callTimes 1, closing
        // makes it 2, and Reward is reported before Close. Closed without a reward, the count
        // stays at 1 and only Close is reported.
        OnReward(info.showId);
        Report(true, AdStatus::Close);
    };

    ev.bannerLoaded = [this](const sdk::AdInfo&) {
        Log::Info(" Banner ad loaded");
        // Covers a banner that was asked for before it had loaded.
        if (isBannerShow) Sdk().ShowBanner(BannerAdUnitId);
    };
    ev.bannerLoadFailed = [](const std::string&, const sdk::AdError& error) {
        Log::Info("Banner ad failed to load with error code: " + error.code);
        Log::Info("Banner ad failed to load with error info: " + error.message);
    };
    // Loading waits for the player's consent answer, which asks for it through BeginLoad.
    if (isLoadAsked) BeginLoad();
}

void AdHelper_Max::OnReward(uint64_t showId) {
    if (!IsCurrentRewardShow(showId)) return;  // events of an earlier show never count
    if (++callTimes == 2) {
        // Keeps a repeated event from granting the same show a second time.
        callTimes = -999;
        Report(true, AdStatus::Reward);
    }
}

void AdHelper_Max::BeginLoad() {
    if (!Sdk().IsInitialized()) {
        // Only the wish is kept; OnSdkInitialized calls this method again once the SDK has
        // started.
        isLoadAsked = true;
        return;
    }
    Log::Info("BeginLoad");
    // The banner is created on the first pass only, while later calls still request new
    // interstitial and rewarded loads.
    if (!isBeginLoad) Sdk().CreateBanner(BannerAdUnitId, 0, 0, 0, 0);  // creating a banner loads it
    isBeginLoad = true;
    LoadInterstitial();
    LoadRewardedAd();
    // Carries out a ShowBanner call that came before loading began and could only set the flag.
    if (isBannerShow) Sdk().ShowBanner(BannerAdUnitId);
}

void AdHelper_Max::LoadInterstitial() {
    Sdk().LoadInterstitial(InterstitialAdUnitId);
}
void AdHelper_Max::LoadRewardedAd() {
    Sdk().LoadRewardedAd(RewardedAdUnitId);
}
bool AdHelper_Max::IsInterstitialReady() {
    return Sdk().IsInterstitialReady(InterstitialAdUnitId);
}
bool AdHelper_Max::IsRewardReady() {
    return Sdk().IsRewardedAdReady(RewardedAdUnitId);
}

void AdHelper_Max::ShowInterstitial() {
    // Readiness is checked here too, so a direct caller gets a PlayFail report instead of silence.
    if (IsInterstitialReady())
        Sdk().ShowInterstitial(InterstitialAdUnitId);
    else
        Report(false, AdStatus::PlayFail);
}

void AdHelper_Max::ShowRewardVideo() {
    Log::Info("ShowRewardedAd");
    if (!IsRewardReady()) {
        Report(true, AdStatus::PlayFail);
        return;
    }
    // The state is reset before the SDK call, so events raised during that call already find it.
    // With the id at 0, IsCurrentRewardShow rejects every event until "displayed" supplies the new
    // id.
    callTimes = 0;
    rewardShowPending_ = true;
    rewardShowId_ = 0;
    Sdk().ShowRewardedAd(RewardedAdUnitId);
}

void AdHelper_Max::InitializeMRecAds() {
    Sdk().CreateMRec(MRecAdUnitId);
}

void AdHelper_Max::ToggleMRecVisibility() {
    if (isMRecShowing)
        Sdk().HideMRec(MRecAdUnitId);
    else
        Sdk().ShowMRec(MRecAdUnitId);
    isMRecShowing = !isMRecShowing;
}

void AdHelper_Max::ShowBanner() {
    if (isBannerShow) return;
    // Remembers the wish even before loading has begun; BeginLoad and the bannerLoaded handler act
    // on it later.
    isBannerShow = true;
    if (isBeginLoad) Sdk().ShowBanner(BannerAdUnitId);
}

void AdHelper_Max::HideBanner() {
    if (!isBannerShow) return;
    // Cleared as well so that a banner finishing its load afterwards is not shown.
    isBannerShow = false;
    Sdk().HideBanner(BannerAdUnitId);
}

void AdHelper_Max::SetGDPRFlag(bool isConsent) {
    Sdk().SetHasUserConsent(isConsent);
}

std::string AdHelper_Max::GetSdkName(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return interstitialSdk;
        case AdType::RewardVideo:
            return rewardSdk;
        // Banners have no tracked network, so they get the fixed name.
        default:
            return "max";
    }
}

void AdHelper_Max::OnDestroy() {
    // The SDK outlives this component: drop every handler that points here.
    Sdk().events = {};
}

}  // namespace game
