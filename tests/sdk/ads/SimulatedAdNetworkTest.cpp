/*
 * Drives a simulated ad network with a made-up clock and checks which events it reports and in
 * what order. Loading and showing only start something; the events arrive on a later Tick, so the
 * tests step the time after a call before they look at what was recorded. Tick takes absolute
 * time, which the Recorded fixture adds up from steps. The network's `script` sets failures,
 * delays and the order of reward and closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/SimulatedAdNetwork.h"

namespace sdk {
namespace {

/// A network with every event recorded as a short word.
struct Recorded : ::testing::Test {
    SimulatedAdNetwork net;
    std::vector<std::string> got;
    double now = 0;

    void SetUp() override {
        // The returned lambda takes whatever arguments an event has and drops them, so one helper
        // serves events of different signatures.
        auto rec = [this](std::string word) { return [this, word](const auto&...) { got.push_back(word); }; };
        net.events.initialized = [this] { got.push_back("init"); };
        net.events.rewardedLoaded = rec("loaded");
        net.events.rewardedLoadFailed = rec("loadFailed");
        net.events.rewardedDisplayed = rec("displayed");
        net.events.rewardedDisplayFailed = rec("displayFailed");
        net.events.rewardReceived = rec("reward");
        net.events.rewardedHidden = rec("hidden");
        net.events.interstitialHidden = rec("iHidden");
        // Last, so that the "init" event finds its handler.
        net.Initialize();
    }
    void Advance(double seconds) {
        now += seconds;
        net.Tick(now);
    }
};

TEST_F(Recorded, LoadsSucceedAfterTheDelayAndEventsComeOnALaterTick) {
    Advance(0);
    EXPECT_EQ(got, (std::vector<std::string>{"init"}));
    net.LoadRewardedAd("r");
    // The load delay has to end between the two checks, at 0.2 s and at 0.2 + 0.4 = 0.6 s.
    Advance(0.2);
    EXPECT_FALSE(net.IsRewardedAdReady("r"));
    Advance(0.4);
    EXPECT_TRUE(net.IsRewardedAdReady("r"));
    EXPECT_EQ(got.back(), "loaded");
}

TEST_F(Recorded, ScriptedFillFailuresThenSuccess) {
    net.script.fillFailures = 1;
    net.LoadRewardedAd("r");
    Advance(1);
    EXPECT_EQ(got.back(), "loadFailed");
    net.LoadRewardedAd("r");
    Advance(1);
    EXPECT_EQ(got.back(), "loaded");
}

TEST_F(Recorded, RewardOrdersAndTheCloseButtonWaitsForTheCountdown) {
    struct Case {
        int order;
        std::vector<std::string> tail;
    };
    for (const Case& c : {Case{SimulatedAdScript::RewardThenHidden, {"reward", "hidden"}},
                          Case{SimulatedAdScript::HiddenThenReward, {"hidden", "reward"}},
                          Case{SimulatedAdScript::HiddenWithoutReward, {"hidden"}}}) {
        net.script.rewardOrder = c.order;
        // Loaded anew in each round, since showing an ad uses it up.
        net.LoadRewardedAd("r");
        Advance(1);
        got.clear();
        net.ShowRewardedAd("r");
        EXPECT_TRUE(net.IsShowing());
        // One second has to be short of the countdown in script.adSeconds; the next step goes past
        // it.
        Advance(1);
        EXPECT_EQ(got, (std::vector<std::string>{"displayed"}));
        EXPECT_FALSE(net.PressClose()) << "the countdown still runs";
        Advance(net.script.adSeconds);
        EXPECT_TRUE(net.PressClose());
        // A further tick lets the reward and closing events arrive.
        Advance(0.01);
        std::vector<std::string> expected{"displayed"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(got, expected) << "order " << c.order;
        EXPECT_FALSE(net.IsRewardedAdReady("r")) << "a shown ad is spent";
    }
}

TEST_F(Recorded, DisplayFailureSilenceAndNotReady) {
    net.ShowRewardedAd("r");
    Advance(0.01);
    EXPECT_EQ(got.back(), "displayFailed") << "nothing loaded";

    net.LoadRewardedAd("r");
    Advance(1);
    net.script.displayFailures = 1;
    net.ShowRewardedAd("r");
    Advance(0.01);
    // The reload put "loaded" last, so this cannot be the earlier failure.
    EXPECT_EQ(got.back(), "displayFailed");
    EXPECT_FALSE(net.IsShowing());

    net.LoadRewardedAd("r");
    Advance(1);
    // Cleared after the load, so that anything recorded from here on comes from the silent show.
    got.clear();
    net.script.silent = true;
    net.ShowRewardedAd("r");
    Advance(60);
    EXPECT_TRUE(got.empty());
}

TEST_F(Recorded, AutoCloseEndsAnInterstitialWithoutAPlayer) {
    net.script.autoClose = true;
    net.script.adSeconds = 2;
    net.LoadInterstitial("i");
    Advance(1);
    net.ShowInterstitial("i");
    Advance(1);
    EXPECT_TRUE(net.IsShowing());
    // 1 + 1.5 = 2.5 s after the show is past the 2 s ad; the tiny extra tick lets the closing
    // event arrive.
    Advance(1.5);
    Advance(0.01);
    EXPECT_FALSE(net.IsShowing());
    EXPECT_EQ(got.back(), "iHidden");
}

TEST(SimulatedAdNetwork, ShowsCarryTheirOwnShowId) {
    SimulatedAdNetwork net;
    std::vector<uint64_t> ids;
    net.events.rewardedDisplayed = [&](const AdInfo& info) { ids.push_back(info.showId); };
    net.script.loadDelaySeconds = 0;
    for (int i = 0; i < 2; ++i) {
        net.LoadRewardedAd("r");
        // The rounds tick at 1, 2, 9 and 11, 12, 19, so time never runs back; between 2 and 9 the
        // countdown runs out, as PressClose needs.
        net.Tick(i * 10.0 + 1);
        net.ShowRewardedAd("r");
        net.Tick(i * 10.0 + 2);
        net.Tick(i * 10.0 + 9);
        ASSERT_TRUE(net.PressClose());
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
}

}  // namespace
}  // namespace sdk
