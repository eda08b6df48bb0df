// sdk/ads/SimulatedAdNetwork.cpp
#include "sdk/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace sdk {

namespace {
// Plays an ad network inside the process with a state for each ad unit and a queue of events. A
// load marks its unit Loading with a due time, Tick later makes it Ready or Idle, a show takes a
// Ready unit to Showing, and Finish puts it back to Idle, so each full-screen ad needs a new load.
// The script decides delays, failures and the order of the closing events. Interstitial and
// rewarded ads share the single show_ slot, so one at most is on screen. Handlers run from Tick
// alone; without ticks no load completes and no event arrives.
const char* KindName(SimulatedAdNetwork::Kind kind) {
    switch (kind) {
        case SimulatedAdNetwork::Kind::Interstitial:
            return "Interstitial";
        case SimulatedAdNetwork::Kind::Rewarded:
            return "Rewarded";
        case SimulatedAdNetwork::Kind::Banner:
            return "Banner";
        case SimulatedAdNetwork::Kind::MRec:
            return "MRec";
    }
    return "?";
}
const char* StateName(SimulatedAdNetwork::UnitState state) {
    switch (state) {
        case SimulatedAdNetwork::UnitState::Idle:
            return "idle";
        case SimulatedAdNetwork::UnitState::Loading:
            return "loading";
        case SimulatedAdNetwork::UnitState::Ready:
            return "ready";
        case SimulatedAdNetwork::UnitState::Showing:
            return "showing";
    }
    return "?";
}
// The handler is looked up when the event is delivered, not when it is posted, so one set in
// between is still called.
template <class F, class... A>
void Raise(const F& handler, const A&... args) {
    if (handler) handler(args...);
}
}  // namespace

// Defaulted here, where SimulatedAdScreen is a complete type, as the unique_ptr member needs in
// order to delete it.
SimulatedAdNetwork::SimulatedAdNetwork() = default;
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// Takes the later of the last tick's time and the engine's clock, so ticks driven with times ahead
// of the clock also move load delays and countdowns. With now_ at 12 and the clock at 3 the result
// is 12.
double SimulatedAdNetwork::Now() const {
    return std::max(now_, engine::Time::realtimeSinceStartup);
}

bool SimulatedAdNetwork::LoadScript(const std::string& path) {
    auto loaded = engine::Resources::LoadSettings<SimulatedAdScript>(path);
    if (!loaded) return false;
    script = *loaded;
    return true;
}

void SimulatedAdNetwork::Initialize() {
    // A second call while the first is pending or done posts nothing, so one start raises one
    // initialized event.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    AttachToRuntime();
    // The flag turns true at delivery and before the handler runs, so IsInitialized is already
    // true inside the handler.
    Post([this] {
        initializing_ = false;
        initialized_ = true;
        Raise(events.initialized);
    });
}

void SimulatedAdNetwork::Load(Kind kind, const std::string& adUnitId) {
    // Recorded before the early return, so a request for a unit that is already loaded or on
    // screen is listed too.
    loads_.push_back({adUnitId, engine::Time::time, consent_});
    Unit& unit = units_[adUnitId];
    unit.kind = kind;
    if (unit.state == UnitState::Showing || unit.state == UnitState::Ready) return;  // nothing to do
    unit.state = UnitState::Loading;
    unit.loadDue = Now() + std::max(0.0f, script.loadDelaySeconds);
    // The outcome is fixed when the load is asked for, not when it falls due. With fillFailures at
    // 2 the next two loads fail and the count ends at 0; -1 is not counted down, so every load
    // fails.
    unit.loadFails = script.fillFailures != 0;
    if (script.fillFailures > 0) --script.fillFailures;
}

SimulatedAdNetwork::UnitState SimulatedAdNetwork::StateOf(const std::string& adUnitId) const {
    // Uses find and not the index operator, so asking about an unknown unit does not create it.
    auto it = units_.find(adUnitId);
    return it == units_.end() ? UnitState::Idle : it->second.state;
}

bool SimulatedAdNetwork::IsReady(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void SimulatedAdNetwork::Show(Kind kind, const std::string& adUnitId) {
    // Taken before any check, so failed and silent attempts use up an id as well and no two shows
    // share one.
    const uint64_t id = nextShowId_++;
    AdInfo info = InfoOf(adUnitId, id);
    auto displayFailed = kind == Kind::Rewarded ? &AdMediationEvents::rewardedDisplayFailed
                                                : &AdMediationEvents::interstitialDisplayFailed;
    // Leaves before any state changes: a ready ad stays ready and displayFailures is not counted
    // down.
    if (script.silent) return;
    // A ready unit is refused too while another ad is on screen; it keeps its state and can be
    // shown later.
    if (!IsReady(adUnitId) || show_) {
        Post([this, displayFailed, info] {
            Raise(events.*displayFailed, AdError{"AD_NOT_READY", "no ad is loaded"}, info);
        });
        return;
    }
    Unit& unit = units_[adUnitId];
    if (script.displayFailures != 0) {
        if (script.displayFailures > 0) --script.displayFailures;
        unit.state = UnitState::Idle;  // the ad is spent
        Post([this, displayFailed, info] {
            Raise(events.*displayFailed, AdError{"DISPLAY_FAILED", "the simulated ad failed to display"},
                  info);
        });
        return;
    }
    unit.state = UnitState::Showing;
    // The countdown starts at this call, not when the displayed event is delivered.
    show_ = std::make_unique<ShowState>(ShowState{kind, adUnitId, id, Now()});
    if (screen_)
        screen_->Open(std::string("simulated ad - ") + KindName(kind) + " - " + adUnitId + " - " + script.networkName);
    auto displayed = kind == Kind::Rewarded ? &AdMediationEvents::rewardedDisplayed
                                            : &AdMediationEvents::interstitialDisplayed;
    Post([this, displayed, info] { Raise(events.*displayed, info); });
    const AdImpression paid{info, kind == Kind::Rewarded ? "REWARDED" : "INTER", script.revenuePerShow};
    // Queued behind the displayed event, so the handler for that runs first; both carry the same
    // show id.
    Post([paid] { RaiseImpressionRevenue(paid); });
}

double SimulatedAdNetwork::ShowSecondsLeft() const {
    if (!show_) return 0;
    // With a start at 10 and adSeconds at 5, time 12 gives 3 and time 16 gives 0 rather than -1.
    return std::max(0.0, show_->start + script.adSeconds - Now());
}

bool SimulatedAdNetwork::PressClose() {
    if (!show_ || ShowSecondsLeft() > 0) return false;
    Finish();
    return true;
}

// Needs an ad on screen, since it dereferences show_; both callers check that first.
void SimulatedAdNetwork::Finish() {
    // A copy, because the reset frees the original while its ids are still needed for the events.
    const ShowState show = *show_;
    show_.reset();
    // Idle before the closing events go out, so their handlers can load the next ad at once; Load
    // ignores a unit that is still Showing.
    units_[show.adUnitId].state = UnitState::Idle;
    if (screen_) screen_->Close();
    const AdInfo info = InfoOf(show.adUnitId, show.id);
    if (show.kind == Kind::Interstitial) {
        Post([this, info] { Raise(events.interstitialHidden, info); });
        return;
    }
    switch (script.rewardOrder) {
        case SimulatedAdScript::HiddenThenReward:
            Post([this, info] { Raise(events.rewardedHidden, info); });
            Post([this, info] { Raise(events.rewardReceived, info); });
            break;
        case SimulatedAdScript::HiddenWithoutReward:
            Post([this, info] { Raise(events.rewardedHidden, info); });
            break;
        // Covers RewardThenHidden and also any number outside the enum, as rewardOrder is a plain
        // int.
        default:
            Post([this, info] { Raise(events.rewardReceived, info); });
            Post([this, info] { Raise(events.rewardedHidden, info); });
            break;
    }
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, float, float, float, float) {
    Load(Kind::Banner, adUnitId);
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    // For a banner still loading, the count is what lets Tick make it visible once the load
    // succeeds.
    ++bannerShows_;
    bannerVisible_ = IsReady(adUnitId);
}

void SimulatedAdNetwork::HideBanner(const std::string&) {
    bannerVisible_ = false;
}

void SimulatedAdNetwork::CreateMRec(const std::string& adUnitId) {
    Load(Kind::MRec, adUnitId);
}

void SimulatedAdNetwork::ShowMRec(const std::string&) {
    // Only notes the wish; mrecVisible also needs mrecReady_ from Tick, so showing and loading may
    // come in either order.
    mrecShown_ = true;
}

void SimulatedAdNetwork::HideMRec(const std::string&) {
    mrecShown_ = false;
}

void SimulatedAdNetwork::ShowMediationDebugger() {
    engine::Log::Info(std::string("Mediation debugger: initialized=") + (initialized_ ? "true" : "false") +
                      " consent=" + (consent_ ? "true" : "false") + " network=" + script.networkName);
    for (const auto& [id, unit] : units_)
        engine::Log::Info(std::string("Mediation debugger: ") + KindName(unit.kind) + " unit " +
                          StateName(unit.state));
}

void SimulatedAdNetwork::Tick(double realtime) {
    // Set first, because the due check and the countdown below both measure against it.
    now_ = realtime;
    for (auto& [id, unit] : units_) {
        // A load asked for at 2.0 with a delay of 0.5 is passed over at 2.4 and completes at 2.5.
        if (unit.state != UnitState::Loading || unit.loadDue > now_) continue;
        const std::string unitId = id;
        if (unit.kind == Kind::MRec) {  // the SDK reports nothing of its medium rectangles
            unit.state = unit.loadFails ? UnitState::Idle : UnitState::Ready;
            mrecReady_ = !unit.loadFails;
            continue;
        }
        if (unit.loadFails) {
            unit.state = UnitState::Idle;
            auto failed = unit.kind == Kind::Rewarded ? &AdMediationEvents::rewardedLoadFailed
                          : unit.kind == Kind::Banner ? &AdMediationEvents::bannerLoadFailed
                                                      : &AdMediationEvents::interstitialLoadFailed;
            Post([this, failed, unitId] {
                Raise(events.*failed, unitId, AdError{"NO_FILL", "the simulated network has no ad"});
            });
        } else {
            unit.state = UnitState::Ready;
            if (unit.kind == Kind::Banner && bannerShows_ > 0) bannerVisible_ = true;
            auto loaded = unit.kind == Kind::Rewarded ? &AdMediationEvents::rewardedLoaded
                          : unit.kind == Kind::Banner ? &AdMediationEvents::bannerLoaded
                                                      : &AdMediationEvents::interstitialLoaded;
            const AdInfo info = InfoOf(unitId, 0);
            Post([this, loaded, info] { Raise(events.*loaded, info); });
        }
    }
    // Comes before the queue is delivered, so the events of an ad that closes itself here go out
    // in this same tick.
    if (show_) {
        const double left = ShowSecondsLeft();
        if (screen_) screen_->SetCountdown(left, left <= 0);
        if (left <= 0 && script.autoClose) Finish();
    }
    // Events posted while delivering wait for the next tick, as a real SDK's would.
    delivering_.swap(queue_);
    // Handlers may load or show from here, since their events go into queue_ and not into the
    // vector being walked.
    for (auto& event : delivering_) event();
    delivering_.clear();
}

void SimulatedAdNetwork::SetScreen(std::unique_ptr<SimulatedAdScreen> screen) {
    screen_ = std::move(screen);
}

// The installed screen and nextShowId_ are kept, so show ids do not repeat after a reset.
void SimulatedAdNetwork::Reset() {
    // Has to come before show_ is dropped, which is how it knows that an ad is open.
    if (screen_ && show_) screen_->Close();
    units_.clear();
    show_.reset();
    queue_.clear();
    loads_.clear();
    events = {};
    script = {};
    initialized_ = initializing_ = keySet_ = consent_ = bannerVisible_ = false;
    bannerShows_ = 0;
    mrecShown_ = mrecReady_ = false;
    // Lets Now follow the engine's clock again after ticks that ran ahead of it.
    now_ = -1;
}

}  // namespace sdk
