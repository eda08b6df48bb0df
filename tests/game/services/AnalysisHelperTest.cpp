/*
 * Checks which analytics service gets which event, and in what form, by driving the SDK host and
 * reading back the JSON lines each service wrote to its file. Set-up points the data folder at a
 * temporary directory, installs the simulated ad network and resets the services before it creates
 * the host and starts analysis. The tests then send events through the host, the static event
 * helper or a simulated ad, and compare the lines of one or more services. The network, the game
 * data and the services are reached through static calls, so a test that installs its own object
 * must take it out again.
 */
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/services/ABTestHelper.h"
#include "game/services/AnalysisBackends.h"
#include "game/services/AnalysisHelper.h"
#include "game/services/SdkHelper.h"
#include "game/services/ServiceGameData.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/analytics/AnalyticsService.h"

namespace game {
namespace {

/// A host in a temporary data folder; each service's lines are read back as JSON.
struct Analytics : ::testing::Test {
    engine::Runtime runtime;
    sdk::SimulatedAdNetwork net;
    // The process id keeps two test processes apart; tests within one process share the folder,
    // which is why SetUp empties it first.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gp_services_analytics-" + std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine::Application::persistentDataPath = dir;
        sdk::AdMediation::Install(&net);
        for (auto name : {"facebook", "gameanalytics", "tenjin", "talkingdata"})
            sdk::AnalyticsService::Get(name).Reset();
        engine::GameObject::Create("Sdk")->AddComponent<SdkHelper>();
        ASSERT_TRUE(SdkHelper::Analysis);
        SdkHelper::StartAnalysis();  // as the player's consent answer does
    }
    void TearDown() override {
        // The host goes while the network it subscribed to is still installed; the network pointer
        // is cleared next because net dies with the fixture.
        SdkHelper::Shutdown();
        sdk::AdMediation::Install(nullptr);
        std::filesystem::remove_all(dir);
        engine::Application::persistentDataPath.clear();
    }
    // Reads the whole file again on each call, so a result is a snapshot. A file that cannot be
    // opened gives an empty list, and a line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> Lines(const char* service) {
        std::vector<nlohmann::json> out;
        std::ifstream in(sdk::AnalyticsService::Get(service).file());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(Analytics, HostBuildsTheFanOutAndTheCustomServiceStartsWithThePlainChannel) {
    EXPECT_EQ(SdkHelper::Analysis->analyses.size(), 4u);
    auto td = Lines("talkingdata");
    ASSERT_FALSE(td.empty());
    EXPECT_EQ(td[0]["call"], "Initialize");
    EXPECT_EQ(td[0]["channel"], SdkHelper::ChannelData->channel);
    EXPECT_EQ(td[0]["keySet"], true);
    // No key reaches a file.
    for (auto service : {"facebook", "gameanalytics", "tenjin", "talkingdata"}) {
        std::ifstream in(sdk::AnalyticsService::Get(service).file());
        // Searches the raw text instead of parsed fields, so a key would be found wherever in a
        // line it stood. The empty braces make the end-of-stream iterator.
        std::string all((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(all.find(SdkHelper::Setting->TalkingDataKey), std::string::npos);
        EXPECT_EQ(all.find(SdkHelper::Setting->TenjinKey), std::string::npos);
    }
}

TEST_F(Analytics, AFailingBackEndStopsThatEventOnlyForTheOnesAfterIt) {
    // One failure is scripted: Level_Start fails here and so never reaches talkingdata either,
    // while Level_End finds the failure used up and reaches both.
    sdk::AnalyticsService::Get("gameanalytics").failCalls = 1;
    AnalysisHelper::SendEvent("Level_Start", "Lv", "L_0001");
    AnalysisHelper::SendEvent("Level_End", "Lv", "L_0001");
    // Lines without an event field have to be skipped, because indexing would insert a null that
    // cannot convert to a string.
    auto events = [&](const char* s) {
        std::vector<std::string> names;
        for (auto& l : Lines(s))
            if (l.contains("event")) names.push_back(l["event"]);
        return names;
    };
    EXPECT_EQ(events("talkingdata"), (std::vector<std::string>{"Level_End"}));
    EXPECT_EQ(events("gameanalytics"), (std::vector<std::string>{"Level_End"}));
}

TEST_F(Analytics, ReadyOfARewardedPlacement) {
    SdkHelper::Analysis->OnAdEvent(AdType::RewardVideo, AdStatus::Ready, "LuckyWheel", "max",
                                   AnalysisParams{{"Level_Normal", "L_0003"}});
    auto ga = Lines("gameanalytics").back();
    EXPECT_EQ(ga["action"], 5);
    EXPECT_EQ(ga["adType"], 2);
    EXPECT_EQ(ga["adPlacement"], "LuckyWheel");
    auto td = Lines("talkingdata").back();
    EXPECT_EQ(td["event"], "RewardVideo_LuckyWheel_Logic");
    EXPECT_EQ(td["params"]["Level_Normal"], "L_0003");
}

TEST_F(Analytics, PaidImpressionsReachTheGameAnalyticsAndAttributionSdksOnce) {
    SdkHelper::Analysis->OnApplication(false);  // the attribution SDK starts again on a resume
    auto impressions = [&](const char* s) {
        int n = 0;
        for (auto& l : Lines(s)) n += l["call"] == "AdImpression";
        return n;
    };
    // The clock is taken by reference so that a second show carries on in time: each run adds 1 +
    // 1 + 10 + 1 = 13 seconds, from 100 to 113 and then to 126.
    auto showOne = [&](double& clock) {
        net.script.loadDelaySeconds = 0;
        net.LoadInterstitial("paid-inter");
        net.Tick(clock += 1);
        net.ShowInterstitial("paid-inter");
        net.Tick(clock += 1);
        net.PressClose();
        net.Tick(clock += 10);
        net.PressClose();
        net.Tick(clock += 1);
    };
    double clock = 100;
    net.script.revenuePerShow = 0.015;
    showOne(clock);
    EXPECT_EQ(impressions("gameanalytics"), 1);
    EXPECT_EQ(impressions("tenjin"), 1);
    EXPECT_EQ(impressions("talkingdata"), 0);
    EXPECT_EQ(impressions("facebook"), 0);
    auto paid = Lines("gameanalytics").back();
    EXPECT_EQ(paid["format"], "INTER");
    EXPECT_DOUBLE_EQ(paid["revenue"].get<double>(), 0.015);
    EXPECT_EQ(paid["adUnitId"], "paid-inter");

    SdkHelper::Shutdown();  // the back-ends go, and with them their subscriptions
    // The network is still installed and plays this ad too, so unchanged counts show that nobody
    // is listening. TearDown calls Shutdown a second time, which it must accept.
    showOne(clock);
    EXPECT_EQ(impressions("gameanalytics"), 1);
    EXPECT_EQ(impressions("tenjin"), 1);
}

struct Day0Data : NeutralServiceGameData {
    int progress = 4, day = 0;
    int LevelProgress() const override { return progress; }
    int DayNumber() const override { return day; }
};

TEST_F(Analytics, AttributionMilestoneOnlyOnTheFirstDay) {
    Day0Data data;
    ServiceGameData::Install(&data);
    SdkHelper::Analysis->OnLevelComplete("ignored");
    // The event name comes from the progress plus one, 4 giving L_0005, and not from the argument.
    EXPECT_EQ(Lines("tenjin").back()["event"], "LevelComplete_L_0005");
    data.day = 1;
    // Compares line counts, since the last line would still be the first day's event if nothing
    // were added.
    const size_t before = Lines("tenjin").size();
    SdkHelper::Analysis->OnLevelComplete("ignored");
    EXPECT_EQ(Lines("tenjin").size(), before);
    // The installed data is a local variable, so it must be taken out before the test returns.
    ServiceGameData::Install(nullptr);
}

TEST_F(Analytics, SocialNetworkWaitsForTheFirstResume) {
    SdkHelper::Analysis->OnLevelBegin("L_0001");
    EXPECT_TRUE(Lines("facebook").empty());
    SdkHelper::instance->OnApplicationPause(false);
    SdkHelper::Analysis->OnLevelBegin("L_0001");
    auto last = Lines("facebook").back();
    EXPECT_EQ(last["event"], "fb_mobile_level_achieved");
    EXPECT_EQ(last["params"]["status"], "begin");
}

}  // namespace
}  // namespace game
