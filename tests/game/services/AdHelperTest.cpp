/*
 * Runs the ad facade against the simulated network and checks what reaches the caller's callback
 * and in which order. Tests on AdFixture script the network through net.script, call AdHelper,
 * step game time with Frames, and then read the recorded statuses or what the network counted.
 * Loading needs both Init and BeginLoad, so a test uses StartLoaded or calls the two itself to
 * control what happens before. The plain tests cover the retry delay, the facade without host and
 * keys, and the shipped settings.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "engine/resources/Resources.h"
#include "game/services/AdHelper_Empty.h"
#include "game/services/AdHelper_Max.h"

namespace game::test {
namespace {

TEST(AdHelper_Max, RetryDelaysDoubleUpTo64) {
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    // Attempts count from 1: the first waits 2 s, the sixth 64 s, and later ones stay there.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(AdHelper_Max::RetryDelay(i + 1), expected[i]) << i + 1;
}

TEST_F(AdFixture, LoadRetriesBackOffOnGameTimeAndResetAfterALoad) {
    // Loads answer without delay, so the gap between two loads is the retry delay alone. With -1
    // every load fails until the script is changed.
    net.script.loadDelaySeconds = 0;
    net.script.fillFailures = -1;
    ad->Init();
    ad->BeginLoad();  // the consent answer asks for loading
    // The network logs the loads of all units, so the interstitial's are picked out by their id.
    auto interLoads = [&] {
        std::vector<double> times;
        for (const auto& l : net.loads())
            if (l.adUnitId == "inter") times.push_back(l.gameTime);
        return times;
    };
    // The seven delays add up to 190 s, and one more second lets the eighth load happen; eight
    // loads give the seven gaps compared below.
    Frames(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1, 0.1);
    auto times = interLoads();
    ASSERT_GE(times.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i) {
        const double gap = times[i + 1] - times[i];
        EXPECT_GE(gap, expected[i] - 1e-6) << "retry " << i + 1;
        // A retry can start only on a frame, and frames are 0.1 s apart, so a gap may be a little
        // longer than its delay but never shorter.
        EXPECT_LE(gap, expected[i] + 0.35) << "retry " << i + 1;
    }
    // A load in between starts the count again: the next failure waits 2 seconds.
    net.script.fillFailures = 0;
    // A delay is 64 s at most, so one more retry is sure to fall in this time, and it now gets an
    // ad.
    Frames(64.5, 0.1);
    ASSERT_TRUE(ad->IsInterstitialReady());
    auto* max = host->GetComponent<AdHelper_Max>();
    EXPECT_EQ(max->interstitialRetryAttempt, 0);
    EXPECT_EQ(max->GetSdkName(AdType::Interstitial), "SimulatedNetwork");
    net.script.fillFailures = -1;
    net.script.displayFailures = 1;
    ad->ShowInterstitial(Record(interstitial));  // fails to display: reloads at once
    Frames(0.3, 0.1);
    // Counted after the reload has failed. That failure is the first again, so its retry comes 2 s
    // later and the next one 4 s after that: exactly one falls within the 2.4 s.
    const size_t before = interLoads().size();
    Frames(2.4, 0.1);
    EXPECT_EQ(interLoads().size(), before + 1) << "retry after 2 s";
    EXPECT_EQ(interstitial.front(), AdStatus::PlayFail);
}

TEST_F(AdFixture, RewardEventOrders) {
    struct Case {
        int order;
        std::vector<AdStatus> expected;
    };
    const Case cases[] = {
        {sdk::SimulatedAdScript::RewardThenHidden, {AdStatus::Playing, AdStatus::Reward, AdStatus::Close}},
        {sdk::SimulatedAdScript::HiddenThenReward, {AdStatus::Playing, AdStatus::Close, AdStatus::Reward}},
        {sdk::SimulatedAdScript::HiddenWithoutReward, {AdStatus::Playing, AdStatus::Close}},
    };
    StartLoaded();
    for (const Case& c : cases) {
        net.script.rewardOrder = c.order;
        // Gives the reload started by the previous case its 0.2 s, so that each case begins with a
        // ready ad.
        Frames(0.5);
        ASSERT_TRUE(ad->IsRewardReady());
        rewarded.clear();
        ad->ShowRewardVideo(Record(rewarded));
        // An ad runs for 1 s; after 1.2 s it can be closed.
        Frames(1.2);
        ASSERT_TRUE(net.PressClose());
        Frames(0.3);
        std::vector<AdStatus> got;
        for (AdStatus s : rewarded)
            if (s != AdStatus::Loaded) got.push_back(s);  // the reload after closing
        EXPECT_EQ(got, c.expected) << "order " << c.order;
    }
}

TEST_F(AdFixture, EventsOfAnEarlierShowNeverCountForALaterOne) {
    StartLoaded();
    net.script.rewardOrder = sdk::SimulatedAdScript::HiddenWithoutReward;
    ad->ShowRewardVideo(Record(rewarded));
    Frames(1.2);
    ASSERT_TRUE(net.PressClose());
    Frames(0.5);
    // The last field of an event names the show it belongs to, and the first show of this network
    // is 1.
    const uint64_t firstShow = 1;

    std::vector<AdStatus> second;
    ad->ShowRewardVideo(Record(second));
    Frames(0.3);
    ASSERT_EQ(second, (std::vector<AdStatus>{AdStatus::Playing}));
    // The first show's reward and closing turn up late: they must not complete the second.
    net.events.rewardReceived({"reward", "SimulatedNetwork", firstShow});
    // The reward is sent both before and after the closing, since the two may come in either
    // order.
    net.events.rewardedHidden({"reward", "SimulatedNetwork", firstShow});
    net.events.rewardReceived({"reward", "SimulatedNetwork", firstShow});
    EXPECT_EQ(second, (std::vector<AdStatus>{AdStatus::Playing}));
    Frames(1);
    ASSERT_TRUE(net.PressClose());
    Frames(0.3);
    // The script still closes without a reward, so any Reward here would have come from the first
    // show. The single Close is the second show's own.
    EXPECT_EQ(std::count(second.begin(), second.end(), AdStatus::Reward), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), AdStatus::Close), 1);
    EXPECT_EQ(std::count(rewarded.begin(), rewarded.end(), AdStatus::Reward), 0)
        << "the first show got nothing";
}

TEST_F(AdFixture, AThirdEventOfTheSameShowDoesNothing) {
    StartLoaded();
    ad->ShowRewardVideo(Record(rewarded));
    Frames(1.2);
    ASSERT_TRUE(net.PressClose());
    Frames(0.3);
    // Show 1 already has its reward and its closing, so a repeated reward must not pay twice.
    net.events.rewardReceived({"reward", "SimulatedNetwork", 1});
    EXPECT_EQ(std::count(rewarded.begin(), rewarded.end(), AdStatus::Reward), 1);
}

TEST_F(AdFixture, InterstitialWithoutAReadyAdKeepsNoCallback) {
    net.script.fillFailures = -1;
    ad->Init();
    ad->BeginLoad();  // the consent answer asks for loading
    Frames(0.5);
    bool ran = false;
    ad->ShowInterstitial([&](AdType, AdStatus, const std::string&) { ran = true; });
    Frames(0.5);
    EXPECT_FALSE(ran);
    // The callback is neither run nor stored, so an ad that loads later has nothing to call.
    EXPECT_FALSE(ad->InterstitialCallback);
    // A rewarded show without a load reports PlayFail; a later load failure reaches it too.
    ad->ShowRewardVideo(Record(rewarded));
    // Here the callback stays after PlayFail. The time covers a first retry, 2 s after a failure,
    // and the 0.2 s its load takes to fail.
    Frames(3);
    ASSERT_GE(rewarded.size(), 2u);
    EXPECT_EQ(rewarded[0], AdStatus::PlayFail);
    EXPECT_EQ(rewarded[1], AdStatus::LoadFail);
}

TEST_F(AdFixture, BannerWaitsForLoadingAndIsAskedOnce) {
    ad->Init();
    ad->BeginLoad();  // the consent answer asks for loading
    ad->ShowBanner();
    EXPECT_EQ(net.bannerShowCount(), 0) << "loading has not begun";
    Frames(0.5);
    EXPECT_EQ(net.bannerShowCount(), 2) << "BeginLoad, then the banner's own load";
    EXPECT_TRUE(net.bannerVisible());
    ad->ShowBanner();
    // The banner is already up, so asking again does not reach the network.
    EXPECT_EQ(net.bannerShowCount(), 2);
    ad->HideBanner();
    EXPECT_FALSE(net.bannerVisible());
    // The banner gives the name of the SDK, where a loaded interstitial gives the network that
    // filled it.
    EXPECT_EQ(ad->GetSdkName(AdType::Banner), "max");
}

TEST_F(AdFixture, MediumRectangleIsCreatedAndToggled) {
    StartLoaded();
    auto* max = host->GetComponent<AdHelper_Max>();
    ASSERT_TRUE(max);
    max->InitializeMRecAds();
    // The rectangle is not part of the first loads; its own call starts the loading.
    EXPECT_EQ(net.StateOf(max->MRecAdUnitId), sdk::SimulatedAdNetwork::UnitState::Loading);
    Frames(0.5);
    EXPECT_FALSE(net.mrecVisible()) << "created hidden";
    // The flag and the network's state must change together in both directions, or the next toggle
    // would go the wrong way.
    max->ToggleMRecVisibility();
    EXPECT_TRUE(max->isMRecShowing);
    EXPECT_TRUE(net.mrecVisible());
    max->ToggleMRecVisibility();
    EXPECT_FALSE(max->isMRecShowing);
    EXPECT_FALSE(net.mrecVisible());
}

TEST(AdHelper_Empty, ReportsPlayAndRewardAtOnceWithoutClose) {
    engine::Runtime runtime;
    // Without a host and keys the facade falls back to the empty helper.
    AdHelper ad(nullptr, nullptr);
    ad.Init();
    std::vector<AdStatus> got;
    ad.ShowRewardVideo([&](AdType, AdStatus s, const std::string&) { got.push_back(s); });
    // No frame has run: both statuses arrive inside the call itself, so a caller must be ready for
    // its callback before ShowRewardVideo returns.
    EXPECT_EQ(got, (std::vector<AdStatus>{AdStatus::Playing, AdStatus::Reward}));
    EXPECT_EQ(ad.GetSdkName(AdType::Interstitial), "empty");
}

TEST(VxSdkSetting, ShippedAssetHasTheAndroidKeys) {
    auto setting = engine::Resources::LoadSettings<VxSdkSetting>(VxSdkSetting::kPath);
    ASSERT_TRUE(setting);
    const VxSdkSettingNode* android = setting->GetData(VxSdkSetting::kAndroid);
    ASSERT_TRUE(android);
    // Only the form of the keys is checked, their length and characters, so a key cut short or
    // left blank fails here.
    EXPECT_EQ(android->Maxkey.size(), 86u);
    for (const auto* id : {&android->Max_Banner, &android->Max_Interstitial, &android->Max_RewardedAd}) {
        EXPECT_EQ(id->size(), 16u);
        EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    // A platform without an entry gives null, not an empty node.
    EXPECT_FALSE(setting->GetData(0));
    EXPECT_FALSE(setting->GetGA(0));
}

TEST_F(AdFixture, NothingLoadsBeforeBeginLoadAndLoadsCarryTheConsent) {
    ad->Init();
    Frames(1);
    EXPECT_TRUE(net.loads().empty()) << "the SDK started; loading waits for the consent answer";
    ad->SetGPDRFlag(true);
    EXPECT_TRUE(net.hasUserConsent());
    ad->BeginLoad();
    ad->SetGPDRFlag(false);
    ad->BeginLoad();
    // A load carries the consent that held when it was asked for. The first BeginLoad ran with
    // true and the second with false, so the ends of the log differ; SetGPDRFlag therefore has to
    // come before BeginLoad.
    ASSERT_FALSE(net.loads().empty());
    EXPECT_TRUE(net.loads().front().consent);
    EXPECT_FALSE(net.loads().back().consent);
}

}  // namespace
}  // namespace game::test
