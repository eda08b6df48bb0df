/*
 * Tests the rules that decide whether an interstitial, a rewarded video or the banner is shown,
 * and what becomes of the caller's continuation and the time scale. The fixture runs the real host
 * on a simulated ad network and supplies the player's level, tickets and remove-ads flag from an
 * object the tests change directly. Time moves only when a test steps the runtime, so cool-downs,
 * ad lengths and timeouts are exact. A typical test sets the player data and the network script,
 * asks the ad helper for an ad, closes it and counts how often the continuation ran.
 */
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/services/PellAdHelper.h"
#include "game/services/SdkHelper.h"
#include "game/services/ServiceGameData.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace game {
namespace {

struct PlayerData : NeutralServiceGameData {
    int lastLevel = 10, tickets = 0, toasts = 0;
    bool removeAds = false;
    int LastNormalLevelId() const override { return lastLevel; }
    bool IsRemoveAds() const override { return removeAds; }
    // With one ticket the first call takes it and returns true; the next returns false, and the
    // count never falls below zero.
    bool UseTicket(bool) override { return tickets > 0 ? (--tickets, true) : false; }
    void ShowToast(std::string_view) override { ++toasts; }
};

/// The host on the simulated network with loaded ads, at a real time well past start.
struct Policy : ::testing::Test {
    engine::Runtime runtime;
    sdk::SimulatedAdNetwork net;
    PlayerData data;
    double realtime = 0;
    int ran = 0;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gp_services_policy-" + std::to_string(::getpid()));

    void SetUp() override {
        engine::Application::persistentDataPath = dir;
        sdk::AdMediation::Install(&net);
        // Installed by address before the host is made; the tests rely on it staying in place,
        // since they steer the gates by changing this object.
        ServiceGameData::Install(&data);
        net.script.loadDelaySeconds = 0.1f;
        net.script.adSeconds = 1;
        engine::GameObject::Create("Sdk")->AddComponent<SdkHelper>();
        SdkHelper::Ad->BeginLoad();  // as the player's consent answer does
        Frames(0.5);
        PellAdHelper::Init();
        // Longer than the 60-second cool-down that the cases below are built around.
        Frames(100);
    }
    void TearDown() override {
        SdkHelper::Shutdown();
        ServiceGameData::Install(nullptr);
        sdk::AdMediation::Install(nullptr);
        engine::Time::timeScale = 1;
        std::filesystem::remove_all(dir);
        engine::Application::persistentDataPath.clear();
    }
    void Frames(double seconds, double step = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += step)
            runtime.Step(static_cast<float>(step), realtime += step);
    }
    PellAdHelper::Action Count() {
        return [this] { ++ran; };
    }
    // Waits out the one-second ad, closes it and lets the report arrive. A failed assertion here
    // leaves only this helper, not the test that called it.
    void CloseAd() {
        Frames(1.5);
        ASSERT_TRUE(net.PressClose());
        Frames(0.5);
    }
};

TEST_F(Policy, InterstitialGatesRunTheContinuationExactlyOnce) {
    struct Case {
        const char* name;
        bool removeAds;
        int lastLevel;
        float sinceAdTime;  ///< now - AdTime
        bool loaded;
        bool shows;
    };
    // The cool-down is 60 seconds and must be exceeded: exactly 60 shows nothing, 60.5 does. Each
    // of the other rows breaks one condition and leaves the rest satisfied.
    const Case cases[] = {
        {"ads removed", true, 10, 100, true, false},
        {"below the level gate", false, 7, 100, true, false},
        {"exactly the cool-down", false, 10, 60, true, false},
        {"not ready", false, 10, 100, false, false},
        {"just after the cool-down", false, 10, 60.5f, true, true},
    };
    for (const Case& c : cases) {
        data.removeAds = c.removeAds;
        data.lastLevel = c.lastLevel;
        // Set before the loaded ad is spent, because the reload that follows has to meet the
        // failure.
        net.script.fillFailures = c.loaded ? 0 : -1;
        if (!c.loaded) {  // spend the loaded ad; its reload fails
            net.ShowInterstitial(SdkHelper::Setting->Max_Interstitial);
            CloseAd();
        }
        Frames(0.5);
        if (c.loaded) {
            // Makes sure that a blocked case is blocked by its gate and not by a missing ad.
            ASSERT_TRUE(SdkHelper::Ad->IsInterstitialReady()) << c.name;
        }
        PellAdHelper::AdTime = PellAdHelper::Now() - c.sinceAdTime;
        ran = 0;
        PellAdHelper::ShowInterstitial(Count(), "GameWin");
        EXPECT_EQ(net.IsShowing(), c.shows) << c.name;
        if (c.shows) {
            EXPECT_EQ(ran, 0) << c.name;
            CloseAd();
            // The ad has already closed, so neither late report may run the continuation a second
            // time.
            SdkHelper::Ad->Interstitial(AdType::Interstitial, AdStatus::PlayFail, "");  // a stray late report
            SdkHelper::Ad->Interstitial(AdType::Interstitial, AdStatus::Close, "");
        }
        // Steps past the show timeout before counting, so a timeout still pending would show up as
        // a second run.
        Frames(PellAdHelper::kShowTimeoutSeconds + 1, 1);
        EXPECT_EQ(ran, 1) << c.name;
        net.script.fillFailures = 0;
        // Loads an ad for the next case, whose half-second wait covers the 0.1-second load.
        net.LoadInterstitial(SdkHelper::Setting->Max_Interstitial);
    }
}

TEST_F(Policy, ATicketStandsInForTheVideo) {
    data.tickets = 1;
    PellAdHelper::ShowRewardVideo(Count(), "LuckyWheel");
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(data.tickets, 0);
    EXPECT_FALSE(net.IsShowing());
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Policy, RewardAndCloseInEitherOrderGrantOnceAndRestoreTime) {
    for (int order : {sdk::SimulatedAdScript::RewardThenHidden, sdk::SimulatedAdScript::HiddenThenReward}) {
        net.script.rewardOrder = order;
        // Gives the reload after the previous round's video time to finish.
        Frames(0.5);
        ran = 0;
        PellAdHelper::ShowRewardVideo(Count(), "MutiReward");
        // Game time stands still while the video is open; the simulated ad still moves on because
        // the runtime is also given real time.
        EXPECT_EQ(engine::Time::timeScale, 0);
        CloseAd();
        EXPECT_EQ(ran, 1) << order;
        EXPECT_EQ(engine::Time::timeScale, 1);
    }
    // Closed before any reward: time restored, nothing granted, cool-down untouched.
    net.script.rewardOrder = sdk::SimulatedAdScript::HiddenWithoutReward;
    Frames(0.5);
    ran = 0;
    // Kept for comparison, since a video closed without a reward must not restart the interstitial
    // cool-down.
    const float adTime = PellAdHelper::AdTime;
    PellAdHelper::ShowRewardVideo(Count(), "MutiReward");
    CloseAd();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(PellAdHelper::AdTime, adTime);
}

TEST_F(Policy, AnAdThatNeverReportsBackCannotHoldTheGameAtTimeScaleZero) {
    net.script.silent = true;
    PellAdHelper::ShowRewardVideo(Count(), "PowerPopUp");
    EXPECT_EQ(engine::Time::timeScale, 0);
    // Five seconds before the timeout the game is still held; the next ten seconds pass it, which
    // restores time but grants no reward.
    Frames(PellAdHelper::kShowTimeoutSeconds - 5, 1);
    EXPECT_EQ(engine::Time::timeScale, 0);
    Frames(10, 1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(ran, 0);
}

TEST_F(Policy, NoLoadedVideoOnlyShowsTheToast) {
    net.script.fillFailures = -1;
    // Goes straight to the network, past the helper, so the ad is used up without touching the
    // continuation or the time scale.
    net.ShowRewardedAd(SdkHelper::Setting->Max_RewardedAd);  // spends the loaded ad
    Frames(0.5);
    ASSERT_FALSE(PellAdHelper::IsRewardVideo());
    PellAdHelper::ShowRewardVideo(Count(), "LuckyWheel");
    EXPECT_EQ(data.toasts, 1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Policy, BootBelowTheGateStartsWithTheCoolDownOver) {
    data.lastLevel = 7;
    PellAdHelper::Init();
    // Minus the cool-down length: at a time of 1 second, 61 have already passed since the last ad,
    // so the first interstitial does not have to wait.
    EXPECT_EQ(PellAdHelper::AdTime, -60);
}

TEST_F(Policy, TheBannerShowsFromItsLevelOnUnlessAdsWereRemoved) {
    struct Case {
        int lastLevel;
        bool removeAds, visible;
    } cases[] = {
        {PellAdHelper::BannerLevel - 1, false, false},
        {PellAdHelper::BannerLevel, false, true},
        {PellAdHelper::BannerLevel + 3, false, true},
        {PellAdHelper::BannerLevel + 3, true, false},
    };
    for (const Case& c : cases) {
        // Clears the banner of the case before; otherwise the remove-ads case, which follows a
        // visible one, could see the old banner.
        PellAdHelper::HideBanner();
        data.lastLevel = c.lastLevel;
        data.removeAds = c.removeAds;
        PellAdHelper::ShowBanner();
        EXPECT_EQ(net.bannerVisible(), c.visible) << c.lastLevel << " " << c.removeAds;
    }
}

}  // namespace
}  // namespace game
