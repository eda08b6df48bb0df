// game/services/PellAdHelper.cpp
#include "game/services/PellAdHelper.h"

#include <memory>

#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/services/SdkHelper.h"
#include "game/services/ServiceGameData.h"

namespace game {

namespace {

/// One show request: its continuation and placement, whether it has ended, and the
/// real-time limit that ends it when the ad never reports back.
struct ShowRequest {
    PellAdHelper::Action callback;
    std::string place;
    bool done = false;    ///< the continuation ran or the show failed
    bool closed = false;  ///< the rewarded ad closed; its reward may still follow
    engine::CancellationSource timeout;
};

// Without an adapter the name is empty, so events can still be reported.
std::string SdkName(AdType type) {
    return SdkHelper::Ad ? SdkHelper::Ad->GetSdkName(type) : std::string();
}
void Report(AdType type, AdStatus status, const std::string& place) {
    PellAdHelper::OnAdEvent(type, status, place, SdkName(type));
}

// Both parameters are taken by value because a coroutine keeps them in its frame; references would
// dangle once StartTimeout has returned.
engine::Task Timeout(std::shared_ptr<ShowRequest> request, std::function<void(ShowRequest&)> expire) {
    // Real time is needed here: ShowRewardVideo sets the time scale to 0, and a scaled delay would
    // then stand still.
    co_await engine::DelayRealtime(PellAdHelper::kShowTimeoutSeconds);
    expire(*request);
}

// Without a running engine there is no time limit, and only the adapter's own reports can end the
// request.
void StartTimeout(const std::shared_ptr<ShowRequest>& request, std::function<void(ShowRequest&)> expire) {
    if (engine::Runtime::Exists())
        engine::Runtime::Get().System<engine::TaskScheduler>().Start(Timeout(request, std::move(expire)),
                                                                     request->timeout.Token());
}

void FinishInterstitial(ShowRequest& request) {
    if (request.done) return;
    // Set before the continuation runs, so a report that arrives during it finds the request ended
    // and can't run it twice.
    request.done = true;
    request.timeout.Cancel();
    if (request.callback) request.callback();
}

}  // namespace

float PellAdHelper::Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup);
}

void PellAdHelper::Init() {
    CanShowInterstitial = true;
    const auto gates = ServiceGameData::Current().GetAdGates();
    InterstitialCd = static_cast<float>(gates.interstitial_show_cd);
    InterstitialLevel = gates.first_interstitial_show_level;
    BannerLevel = gates.banner_show_level;
    // Example with a cool-down of 60: below the first interstitial level AdTime becomes -60, so at
    // second 5 the test sees 65 and passes. Other players start at 0 and wait until more than 60
    // seconds have passed since start.
    AdTime = ServiceGameData::Current().LastNormalLevelId() < InterstitialLevel ? -InterstitialCd : 0;
}

void PellAdHelper::ShowInterstitial(Action callback, const std::string& adPlace) {
    auto& data = ServiceGameData::Current();
    // A closed gate still runs the continuation, so the caller's flow never hangs on an ad, and no
    // event is reported. The cool-down must be exceeded: with AdTime 100 and a cool-down of 60,
    // second 160 is still blocked and 161 passes.
    if (data.IsRemoveAds() || data.LastNormalLevelId() < InterstitialLevel ||
        Now() - AdTime <= InterstitialCd || !SdkHelper::Ad) {
        if (callback) callback();
        return;
    }
    // Sent before the loaded test, so Ready means that the gates were passed; Ready without
    // Playing means that no ad was loaded.
    Report(AdType::Interstitial, AdStatus::Ready, adPlace);
    if (!SdkHelper::Ad->IsInterstitialReady()) {
        if (callback) callback();
        return;
    }
    // The cool-down starts with the show and is restarted when the ad closes or fails. Shown at
    // 200 and closed at 230 with a cool-down of 60, the next one may come after 290, not 260.
    AdTime = Now();
    Report(AdType::Interstitial, AdStatus::Playing, adPlace);
    // Shared by the time limit and the adapter's callback, so it lives until both have let go of
    // it; whichever ends the show first sets done, and the other then does nothing.
    auto request = std::make_shared<ShowRequest>();
    request->callback = std::move(callback);
    request->place = adPlace;
    StartTimeout(request, [](ShowRequest& r) {
        if (r.done) return;
        // The adapter has been silent, so the failure event is sent from here.
        Report(AdType::Interstitial, AdStatus::PlayFail, r.place);
        FinishInterstitial(r);
    });
    SdkHelper::Ad->ShowInterstitial([request](AdType type, AdStatus status, const std::string& info) {
        switch (status) {
            case AdStatus::LoadFail:
                // Only reported: a load failure doesn't end the request, which still waits for
                // Close, PlayFail or the time limit.
                OnAdEvent(type, status, request->place, SdkName(type), "Type", info);
                break;
            case AdStatus::PlayFail:
                if (request->done) break;
                FinishInterstitial(*request);
                AdTime = Now();
                break;
            case AdStatus::Close:
                if (request->done) break;
                // The continuation runs before the Close event goes out, so that event carries the
                // level data as the continuation left it.
                FinishInterstitial(*request);
                Report(type, AdStatus::Close, request->place);
                AdTime = Now();
                break;
            default:
                break;
        }
    });
}

void PellAdHelper::ShowRewardVideo(Action callback, const std::string& adPlace) {
    auto& data = ServiceGameData::Current();
    // A spent ticket grants at once: no ad plays, no ad event is sent and the cool-down is
    // untouched.
    if (data.UseTicket(true)) {
        if (callback) callback();
        return;
    }
    Report(AdType::RewardVideo, AdStatus::Ready, adPlace);
    if (!SdkHelper::Ad || !SdkHelper::Ad->IsRewardReady()) {
        // The callback is dropped here, unlike in ShowInterstitial, because running it would grant
        // the reward without an ad.
        data.ShowToast("Ads Is Loading");
        return;
    }
    Report(AdType::RewardVideo, AdStatus::Playing, adPlace);
    // Stops the game before the ad opens. Reward, Close, PlayFail and the time limit each set the
    // scale back to 1; a new way to end the show must do so too.
    engine::Time::timeScale = 0;
    auto request = std::make_shared<ShowRequest>();
    request->callback = std::move(callback);
    request->place = adPlace;
    StartTimeout(request, [](ShowRequest& r) {
        // An ad that has closed is not a failed one, as its reward may still be on the way.
        if (r.done || r.closed) return;
        r.done = true;
        engine::Time::timeScale = 1;
        Report(AdType::RewardVideo, AdStatus::PlayFail, r.place);
    });
    SdkHelper::Ad->ShowRewardVideo([request](AdType type, AdStatus status, const std::string& info) {
        switch (status) {
            case AdStatus::LoadFail:
                OnAdEvent(type, status, request->place, SdkName(type), "Type", info);
                break;
            case AdStatus::Reward:
                // Only done is tested, not closed, so Reward is accepted on either side of Close.
                // Close then Reward: the first resumes the game, the second grants. Reward then
                // Close: the first grants, the second finds done set and stops.
                if (request->done) break;  // granted already, failed, or timed out
                request->done = true;
                request->timeout.Cancel();
                // A watched rewarded ad restarts the interstitial cool-down too, so an
                // interstitial can't follow right behind it.
                AdTime = Now();
                engine::Time::timeScale = 1;
                Report(type, AdStatus::Reward, request->place);
                if (request->callback) request->callback();
                break;
            case AdStatus::Close:
                if (request->done || request->closed) break;
                // Leaves done unset and grants nothing; if no Reward follows, the callback never
                // runs.
                request->closed = true;
                request->timeout.Cancel();
                engine::Time::timeScale = 1;
                break;
            case AdStatus::PlayFail:
                if (request->done) break;
                request->done = true;
                request->timeout.Cancel();
                engine::Time::timeScale = 1;
                break;
            default:
                break;
        }
    });
}

bool PellAdHelper::IsRewardVideo() {
    return SdkHelper::Ad && SdkHelper::Ad->IsRewardReady();
}

void PellAdHelper::ShowBanner() {
    auto& data = ServiceGameData::Current();
    // The level test is inclusive: with BannerLevel 5 the banner shows from level 5 on.
    if (SdkHelper::Ad && data.LastNormalLevelId() >= BannerLevel && !data.IsRemoveAds())
        SdkHelper::Ad->ShowBanner();
}

void PellAdHelper::HideBanner() {
    // No gates here, so a banner that is already up can be hidden after ads were removed.
    if (SdkHelper::Ad) SdkHelper::Ad->HideBanner();
}

void PellAdHelper::ResetAdLock() {
    if (SdkHelper::instance) SdkHelper::instance->InterstitialLock = false;
}
void PellAdHelper::CleanAdTime() {
    // Restarts the cool-down, but only while the level progress is 0.
    if (ServiceGameData::Current().LevelProgress() == 0) AdTime = Now();
}
void PellAdHelper::ResetAdTime() {
    // Moves the last ad into the past: with a cool-down of 60, second 1 gives 100 and passes. A
    // cool-down of 120 would still block until second 21.
    if (ServiceGameData::Current().LevelProgress() == 0) AdTime = -99;
}

void PellAdHelper::OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk) {
    auto& data = ServiceGameData::Current();
    if (SdkHelper::Analysis)
        SdkHelper::Analysis->OnAdEvent(type, status, place, sdk,
                                       AnalysisParams{{data.LevelKey(), data.LevelFormat(data.Level())}});
    // Close and Reward share one end event. ShowRewardVideo reports Reward but not Close, so a
    // rewarded ad sends a single _AllEnd.
    if (status == AdStatus::Close || status == AdStatus::Reward)
        data.OnCustomLevelEvent(std::string(AdTypeName(type)) + "_AllEnd");
    else if (status == AdStatus::Playing)
        data.OnCustomLevelEvent(std::string(AdTypeName(type)) + "_AllStart");
}

// This overload carries one named parameter in place of the level data and raises no level event.
void PellAdHelper::OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                             const std::string& paramName, const std::string& paramValue) {
    if (SdkHelper::Analysis)
        SdkHelper::Analysis->OnAdEvent(type, status, place, sdk, AnalysisParams{{paramName, paramValue}});
}

}  // namespace game
