// game/services/AdHelper.h
#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/IAdCommpent.h"
#include "game/services/SdkBaseHelper.h"

namespace game {

struct VxSdkSettingNode;

/// The ad facade: every caller goes through SdkHelper::Ad. It owns the adapter and hands
/// its reports to the result callback of the last show of each kind.
class AdHelper : public SdkBaseHelper, public IAdHelperCallback {
public:
    /// The object the adapter component goes on, and the keys it reads.
    AdHelper(engine::GameObject* host, const VxSdkSettingNode* setting) : host_(host), setting_(setting) {}
    ~AdHelper() override;

    /// Adds the mediation adapter to the host object; the stand-by adapter when that fails.
    void Init() override;
    void OnApplication(bool) override {}

    void BeginLoad();
    bool IsRewardReady();
    bool IsInterstitialReady();
    void ShowBanner();
    void HideBanner();
    /// Only with an interstitial ready: keeps the callback and shows; otherwise nothing
    /// happens and the callback is neither kept nor run.
    void ShowInterstitial(AdResultCallback callback);
    /// Keeps the callback and shows (the adapter reports PlayFail when nothing is loaded).
    void ShowRewardVideo(AdResultCallback callback);
    std::string GetSdkName(AdType type);
    /// The user's ad consent, passed to the adapter (and so to the ad SDK).
    void SetGPDRFlag(bool isConsent);

    void RewardedVideo(AdType type, AdStatus status, const std::string& info) override;
    void Interstitial(AdType type, AdStatus status, const std::string& info) override;
    void Banner(AdType, AdStatus) override {}

    /// The adapter in use (null before Init).
    IAdCommpent* adHelper() const;

    AdResultCallback InterstitialCallback;
    AdResultCallback RewardCallback;

private:
    engine::Ref<engine::GameObject> host_;
    const VxSdkSettingNode* setting_;
    engine::Ref<engine::Component> adapterComponent_;  ///< The mediation adapter, when in use.
    IAdCommpent* adapter_ = nullptr;
    std::unique_ptr<IAdCommpent> standBy_;
};

}  // namespace game
