// sdk/ads/SimulatedAdNetwork.h
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdMediation.h"
#include "sdk/ads/SimulatedAdScript.h"

namespace sdk {

class SimulatedAdScreen;

/// The ad-mediation SDK on a desktop. Loads succeed after a short real-time delay unless the
/// script says otherwise; a show puts a labelled full-screen "simulated ad" with a countdown
/// and a close button in the window and reports displayed, reward and hidden as the phone's
/// SDK would. Every event is queued and delivered by Tick, never inside the call.
class SimulatedAdNetwork : public AdMediation {
public:
    enum class Kind { Interstitial, Rewarded, Banner, MRec };
    enum class UnitState { Idle, Loading, Ready, Showing };

    /// One load asked of the network: the unit, the game time (engine::Time::time) it was
    /// asked at, and the user consent in force then (personalised ads only with it).
    struct LoadRequest {
        std::string adUnitId;
        double gameTime;
        bool consent = false;
    };

    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    void SetSdkKey(const std::string& key) override { keySet_ = !key.empty(); }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(Kind::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override { Show(Kind::Interstitial, adUnitId); }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(Kind::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(Kind::Rewarded, adUnitId); }

    void CreateBanner(const std::string& adUnitId, float r, float g, float b, float a) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void CreateMRec(const std::string& adUnitId) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;

    /// Writes every unit's state to the debug log.
    void ShowMediationDebugger() override;

    void Tick(double realtime) override;

    // --- Scripting and inspection, for tests and the settings file ---

    SimulatedAdScript script;
    /// Reads the script from a settings file of the content; false (script unchanged) when absent.
    bool LoadScript(const std::string& path = "Settings/SimulatedAds");

    /// The player's click on the close button: true when an ad was on screen and its
    /// countdown had run out.
    bool PressClose();
    bool IsShowing() const { return show_ != nullptr; }
    /// Seconds left on the countdown of the ad on screen (0 when none).
    double ShowSecondsLeft() const;
    UnitState StateOf(const std::string& adUnitId) const;
    const std::vector<LoadRequest>& loads() const { return loads_; }
    int bannerShowCount() const { return bannerShows_; }
    bool bannerVisible() const { return bannerVisible_; }
    /// Shown and loaded, like the banner.
    bool mrecVisible() const { return mrecShown_ && mrecReady_; }
    bool hasUserConsent() const { return consent_; }
    bool sdkKeySet() const { return keySet_; }

    /// Draws the ad on screen; installed by whoever owns a window (null draws nothing).
    void SetScreen(std::unique_ptr<SimulatedAdScreen> screen);
    SimulatedAdScreen* screen() const { return screen_.get(); }

    /// Forgets every unit, show, queued event and handler; the script goes back to its defaults.
    void Reset();

private:
    struct Unit {
        Kind kind = Kind::Interstitial;
        UnitState state = UnitState::Idle;
        double loadDue = 0;
        bool loadFails = false;
    };
    struct ShowState {
        Kind kind;
        std::string adUnitId;
        uint64_t id;
        double start;
        bool displayed = false;
    };

    void Load(Kind kind, const std::string& adUnitId);
    bool IsReady(const std::string& adUnitId) const;
    void Show(Kind kind, const std::string& adUnitId);
    void Finish();
    void Post(std::function<void()> event) { queue_.push_back(std::move(event)); }
    AdInfo InfoOf(const std::string& adUnitId, uint64_t showId) const {
        return {adUnitId, script.networkName, showId};
    }
    double Now() const;

    std::map<std::string, Unit> units_;
    std::unique_ptr<ShowState> show_;
    std::unique_ptr<SimulatedAdScreen> screen_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> delivering_;
    std::vector<LoadRequest> loads_;
    uint64_t nextShowId_ = 1;
    double now_ = -1;  ///< Real time of the last tick; -1 before the first.
    bool initialized_ = false;
    bool initializing_ = false;
    bool keySet_ = false;
    bool consent_ = false;
    bool bannerVisible_ = false;
    int bannerShows_ = 0;
    bool mrecShown_ = false;
    bool mrecReady_ = false;
};

/// The full-screen view of a simulated ad.
class SimulatedAdScreen {
public:
    virtual ~SimulatedAdScreen() = default;
    /// The ad appears: its label ("simulated ad", the kind, the ad unit it plays in and the network).
    virtual void Open(const std::string& label) = 0;
    /// Every tick while it shows: seconds left, and whether the close button is offered.
    virtual void SetCountdown(double secondsLeft, bool closable) = 0;
    virtual void Close() = 0;
};

}  // namespace sdk
