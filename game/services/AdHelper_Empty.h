// game/services/AdHelper_Empty.h
#pragma once
#include "game/services/IAdCommpent.h"

namespace game {

/// The stand-by adapter, used only when no real adapter could be added: always ready, and
/// every show "plays" at once (a rewarded show reports Playing and Reward, never Close).
class AdHelper_Empty : public IAdCommpent {
public:
    IAdHelperCallback* adHelperCallback() const override { return callback_; }
    void set_adHelperCallback(IAdHelperCallback* callback) override { callback_ = callback; }
    void Init() override {}
    void BeginLoad() override {}
    bool IsRewardReady() override { return true; }
    bool IsInterstitialReady() override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial() override;
    void ShowRewardVideo() override;
    void SetGDPRFlag(bool) override {}
    std::string GetSdkName(AdType) override { return "empty"; }

private:
    IAdHelperCallback* callback_ = nullptr;
};

}  // namespace game
