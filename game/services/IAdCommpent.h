// game/services/IAdCommpent.h
#pragma once
#include <string>

#include "game/services/AdType.h"

namespace game {

/// Where an ad adapter reports.
class IAdHelperCallback {
public:
    // Virtual, so that deleting a listener through this interface runs the derived destructor.
    virtual ~IAdHelperCallback() = default;
    virtual void RewardedVideo(AdType type, AdStatus status, const std::string& info) = 0;
    virtual void Interstitial(AdType type, AdStatus status, const std::string& info) = 0;
    // Carries no info string, unlike the two reports above, so a listener learns only type and
    // status.
    virtual void Banner(AdType type, AdStatus status) = 0;
};

/// An ad adapter over one mediation SDK.
class IAdCommpent {
public:
    virtual ~IAdCommpent() = default;
    virtual IAdHelperCallback* adHelperCallback() const = 0;
    // A raw pointer says nothing about ownership: whoever sets it must keep the callback alive for
    // as long as the adapter may report through it.
    virtual void set_adHelperCallback(IAdHelperCallback* callback) = 0;
    virtual void Init() = 0;
    virtual void BeginLoad() = 0;
    virtual bool IsRewardReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardVideo() = 0;
    virtual void SetGDPRFlag(bool isConsent) = 0;
    virtual std::string GetSdkName(AdType type) = 0;
};

}  // namespace game
