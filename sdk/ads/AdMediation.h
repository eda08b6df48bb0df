// sdk/ads/AdMediation.h
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

/// What the mediation SDK tells about one ad: its unit, the network that filled it, and
/// the show it belongs to (0 for events outside a show, such as loads).
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    uint64_t showId = 0;
};

/// One paid ad impression as the SDK reports it to whoever listens for ad revenue.
struct AdImpression {
    AdInfo ad;
    std::string format;   ///< "INTER", "REWARDED" or "BANNER"
    double revenue = 0;   ///< In US dollars.
};

/// A failed load or display: the name of the SDK's error code and its failure text.
struct AdError {
    std::string code;
    std::string message;
};

/// The events of the mediation SDK, delivered on the main thread in a later frame than the
/// call that caused them. Unset handlers are skipped.
struct AdMediationEvents {
    std::function<void()> initialized;

    std::function<void(const AdInfo&)> interstitialLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> interstitialLoadFailed;
    std::function<void(const AdError&, const AdInfo&)> interstitialDisplayFailed;
    std::function<void(const AdInfo&)> interstitialDisplayed;
    std::function<void(const AdInfo&)> interstitialHidden;

    std::function<void(const AdInfo&)> rewardedLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> rewardedLoadFailed;
    std::function<void(const AdError&, const AdInfo&)> rewardedDisplayFailed;
    std::function<void(const AdInfo&)> rewardedDisplayed;
    std::function<void(const AdInfo&)> rewardedClicked;
    std::function<void(const AdInfo&)> rewardedHidden;
    std::function<void(const AdInfo&)> rewardReceived;

    std::function<void(const AdInfo&)> bannerLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> bannerLoadFailed;
};

/// The ad-mediation SDK as the game's ad adapter calls it: one SDK key, interstitial,
/// rewarded, banner and medium-rectangle units by id, readiness per unit, and its events.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the initialisation; `events.initialized` follows.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    /// Creates a banner at the bottom centre with a background colour (r, g, b, a in 0..1)
    /// and starts loading it.
    virtual void CreateBanner(const std::string& adUnitId, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    /// Creates a medium-rectangle unit at the bottom centre and starts loading it.
    virtual void CreateMRec(const std::string& adUnitId) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;

    /// The SDK's own debugger screen; only development builds offer it.
    virtual void ShowMediationDebugger() = 0;

    /// The SDK's main-thread dispatch, run once a frame with the real time in seconds.
    virtual void Tick(double /*realtime*/) {}

    AdMediationEvents events;

    /// The installed SDK, else the process-wide simulated network.
    static AdMediation& Current();
    /// Installs an SDK (not owned); null goes back to the simulated network. Returns the previous one.
    static AdMediation* Install(AdMediation* mediation);
    /// Makes sure the current runtime ticks the SDK every frame (a no-op without a runtime).
    static void AttachToRuntime();

    /// Listeners of paid impressions (the analytics SDKs subscribe here). Process-wide, as
    /// the SDK's own revenue callback is; told in subscription order. Returns the token
    /// that removes the listener.
    static int AddImpressionRevenueListener(std::function<void(const AdImpression&)> listener);
    /// Removing an unknown token does nothing.
    static void RemoveImpressionRevenueListener(int token);

protected:
    /// Tells every listener; one may remove itself (or another) while being told.
    static void RaiseImpressionRevenue(const AdImpression& impression);
};

}  // namespace sdk
