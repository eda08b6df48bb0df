// game/services/AdHelper_Max.h
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/services/IAdCommpent.h"

namespace sdk {
class AdMediation;
struct AdInfo;
struct AdError;
}  // namespace sdk

namespace game {

struct VxSdkSettingNode;

/// The ad adapter over the mediation SDK: interstitial, rewarded and banner units, load
/// retries with back-off (2, 4, 8, 16, 32, then 64 seconds of game time), and the reward
/// rule: a rewarded show grants only once both its reward and its closing were reported.
/// Nothing loads until BeginLoad is asked (the consent answer decides when).
class AdHelper_Max : public engine::Component, public IAdCommpent {
    GP_OBJECT(AdHelper_Max, engine::Component)

public:
    /// The delay before the retry after `failures` consecutive load failures (1 or more).
    static float RetryDelay(int failures);

    IAdHelperCallback* adHelperCallback() const override { return adHelperCallback_; }
    void set_adHelperCallback(IAdHelperCallback* callback) override { adHelperCallback_ = callback; }

    /// The keys come from this record (kept by the host); null leaves them empty.
    const VxSdkSettingNode* setting = nullptr;

    void Init() override;
    void ApplyKeys();
    void BeginLoad() override;
    void LoadInterstitial();
    void LoadRewardedAd();
    bool IsRewardReady() override;
    bool IsInterstitialReady() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardVideo() override;
    void SetGDPRFlag(bool isConsent) override;
    std::string GetSdkName(AdType type) override;
    /// Creates the medium-rectangle unit at the bottom centre (nothing in the game shows it).
    void InitializeMRecAds();
    /// Shows the medium rectangle when hidden, hides it when shown.
    void ToggleMRecVisibility();

    void OnDestroy() override;

    std::string MediationSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    bool isMRecShowing = false;
    bool isBannerShow = false;
    int32_t interstitialRetryAttempt = 0;
    int32_t rewardedRetryAttempt = 0;
    int32_t callTimes = 0;
    std::string interstitialSdk;
    std::string rewardSdk;
    bool isBeginLoad = false;
    /// BeginLoad was asked before the SDK had started: loading begins once it has.
    bool isLoadAsked = false;

private:
    void OnSdkInitialized();
    void OnReward(uint64_t showId);
    void Report(bool rewarded, AdStatus status, const std::string& info = {});
    /// Whether an event belongs to the rewarded show now running (or last run).
    bool IsCurrentRewardShow(uint64_t showId) const { return showId != 0 && showId == rewardShowId_; }
    sdk::AdMediation& Sdk() const;

    IAdHelperCallback* adHelperCallback_ = nullptr;
    bool rewardShowPending_ = false;  ///< Asked to show; its show id comes with "displayed".
    uint64_t rewardShowId_ = 0;
};

}  // namespace game
