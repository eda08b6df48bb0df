// The services on the game's own data: the shipped tables, a player node in a temporary
// save folder, the level counters, and the analytics files the level events reach.
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFileStore.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelAnalytics.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/services/AnalysisLevelSink.h"
#include "game/services/PellAdHelper.h"
#include "game/services/SdkHelper.h"
#include "game/services/ServiceGameData_Game.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/analytics/AnalyticsService.h"

namespace game {
namespace {

/// The shipped tables, a fresh player in a temporary data folder, and the SDK host on the
/// simulated network, well past start-up in real time.
struct GameDataWiring : ::testing::Test {
    engine::Runtime runtime;
    sdk::SimulatedAdNetwork net;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gp_services_game_data-" + std::to_string(::getpid()));
    // Taken when the fixture is constructed, before SetUp changes the content root, so that
    // TearDown can put the old one back.
    std::filesystem::path previousContent = engine::Application::contentPath;
    SettingNode_PlayerSetting* player = nullptr;
    // Borrowed from the tables singleton, and not to be used once TearDown has reset it.
    const data::GameConfig* config = nullptr;
    double realtime = 0;
    int ran = 0;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine::Application::persistentDataPath = dir;
        engine::KeyValueStore::OpenMain(dir / "prefs.json");
        engine::SaveFileStore::OpenMain(dir / "save");
        engine::Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        // Dropping the old instance first makes the load below read from the content root just
        // set.
        data::DataTables::I.reset();
        ASSERT_TRUE(data::DataTables::Create()->Load()) << data::DataTables::GetInstance()->ErrorText();
        config = data::DataTables::GetInstance()->Get<data::GameConfig>();
        ASSERT_TRUE(config);

        // The player state is static and survives from test to test, so it is put back to its
        // start values before the fresh, empty stores are read.
        GameDefine::ResetToStart();
        GameHelper::ReadData();
        LevelSetting::GetInstance()->Init();
        GlobalSetting::GetInstance()->Init();
        // The static pointer set next only borrows this node, which is why TearDown clears it
        // before it resets the settings.
        player = GlobalSetting::GetInstance()->Add<SettingNode_PlayerSetting>(true);
        GlobalSetting::PlayerSetting = player;

        for (auto name : {"facebook", "gameanalytics", "tenjin", "talkingdata"})
            sdk::AnalyticsService::Get(name).Reset();
        sdk::AdMediation::Install(&net);
        // Loads take 0.1 seconds and an ad lasts one, which is what the waits of 0.5 and 1.5
        // seconds in the tests are based on.
        net.script.loadDelaySeconds = 0.1f;
        net.script.adSeconds = 1;
        engine::GameObject::Create("Sdk")->AddComponent<SdkHelper>();
        SdkHelper::StartAnalysis();  // as the player's consent answer does
        SdkHelper::Ad->BeginLoad();
        Frames(100);
    }
    void TearDown() override {
        // The host goes first, while the network, the player node and the tables it works with
        // still exist.
        SdkHelper::Shutdown();
        sdk::AdMediation::Install(nullptr);
        // The time scale is static, and a test that stops with a video open would leave the next
        // one frozen.
        engine::Time::timeScale = 1;
        GlobalSetting::PlayerSetting = nullptr;
        GlobalSetting::I.reset();
        LevelSetting::I.reset();
        data::DataTables::I.reset();
        // Both stores are closed before their folder is deleted.
        engine::SaveFileStore::CloseMain();
        engine::KeyValueStore::CloseMain();
        engine::Resources::SetContentRoot(previousContent);
        std::filesystem::remove_all(dir);
        engine::Application::persistentDataPath.clear();
    }
    void Frames(double seconds, double step = 0.25) {
        // The small tolerance keeps rounding in the sum from adding a step: 1.5 seconds at 0.25 is
        // exactly six. The runtime is given the real time after the step, and realtime keeps
        // growing across calls.
        for (double t = 0; t < seconds - 1e-9; t += step)
            runtime.Step(static_cast<float>(step), realtime += step);
    }
    // The callback holds the fixture's address, so it must not run after the fixture is gone.
    PellAdHelper::Action Count() {
        return [this] { ++ran; };
    }
    std::vector<nlohmann::json> Lines(const char* service) {
        std::vector<nlohmann::json> out;
        std::ifstream in(sdk::AnalyticsService::Get(service).file());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(GameDataWiring, TheHostPutsTheGameDataAndTheLevelSinkInPlaceAndTakesThemOut) {
    // The pointer form of the cast gives null for another type, so this tells which implementation
    // is installed.
    EXPECT_TRUE(dynamic_cast<ServiceGameData_Game*>(&ServiceGameData::Current()));
    EXPECT_TRUE(dynamic_cast<AnalysisLevelSink*>(&LevelAnalytics::Current()));
    SdkHelper::Shutdown();
    EXPECT_FALSE(dynamic_cast<ServiceGameData_Game*>(&ServiceGameData::Current()));
    // With the host gone, level events go to the recording implementation again.
    EXPECT_TRUE(dynamic_cast<RecordingLevelAnalytics*>(&LevelAnalytics::Current()));
}

TEST_F(GameDataWiring, TheInterstitialGateIsTheTablesLevelGateOnTheLastNormalLevel) {
    PellAdHelper::Init();
    EXPECT_EQ(PellAdHelper::InterstitialLevel, config->first_interstitial_show_level);
    EXPECT_EQ(PellAdHelper::InterstitialCd, static_cast<float>(config->interstitial_show_cd));
    EXPECT_EQ(PellAdHelper::BannerLevel, config->banner_show_level);
    // The other level types' progress does not open the gate.
    LevelSetting::GetInstance()->SetLevelLastId(LevelType::Normal, config->first_interstitial_show_level - 1, false);
    // Normal stands one level below the gate and Country five above it, so a gate that looked at
    // the wrong type would open in the first pass.
    LevelSetting::GetInstance()->SetLevelLastId(LevelType::Country, config->first_interstitial_show_level + 5, false);
    for (bool atGate : {false, true}) {
        if (atGate) LevelSetting::GetInstance()->SetLevelLastId(LevelType::Normal, config->first_interstitial_show_level, false);
        // An ad is ready in both passes, so the closed gate cannot be mistaken for a missing ad.
        ASSERT_TRUE(SdkHelper::Ad->IsInterstitialReady());
        // Puts the last ad one second further back than the cool-down, leaving the level to
        // decide.
        PellAdHelper::AdTime = PellAdHelper::Now() - PellAdHelper::InterstitialCd - 1;
        ran = 0;
        PellAdHelper::ShowInterstitial(Count(), "GameWin");
        EXPECT_EQ(net.IsShowing(), atGate);
        // With the gate closed the continuation runs at once; with an ad on screen it waits for
        // the close.
        EXPECT_EQ(ran, atGate ? 0 : 1);
        if (atGate) {
            // The ad lasts one second, so after 1.5 the close button is accepted; the frames after
            // it let the close report arrive.
            Frames(1.5);
            ASSERT_TRUE(net.PressClose());
            Frames(0.5);
            EXPECT_EQ(ran, 1);
        }
    }
    // The remove-ads flag of the player node closes it again.
    player->GrantRemoveAds();
    // The cool-down is moved out of the way again so that it is not what stops this ad.
    PellAdHelper::AdTime = PellAdHelper::Now() - PellAdHelper::InterstitialCd - 1;
    ran = 0;
    PellAdHelper::ShowInterstitial(Count(), "GameWin");
    EXPECT_FALSE(net.IsShowing());
    EXPECT_EQ(ran, 1);
}

TEST_F(GameDataWiring, ARewardedVideoSpendsThePlayersTicketsFirst) {
    GameHelper::UpdateTicket(2, true);
    // Two tickets pay for two calls, leaving 1 and then 0, and each call runs the continuation at
    // once without a video.
    for (int left : {1, 0}) {
        ran = 0;
        PellAdHelper::ShowRewardVideo(Count(), "LuckyWheel");
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(GameDefine::PlayerTicket, left);
        EXPECT_FALSE(net.IsShowing());
    }
    // Out of tickets: the video plays.
    ran = 0;
    PellAdHelper::ShowRewardVideo(Count(), "LuckyWheel");
    EXPECT_TRUE(net.IsShowing());
    EXPECT_EQ(ran, 0);
    Frames(1.5);
    ASSERT_TRUE(net.PressClose());
    Frames(0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(GameDefine::PlayerTicket, 0);
    // Unlimited tickets: nothing is spent and no video plays.
    player->GrantTicketUnlimit();
    ran = 0;
    PellAdHelper::ShowRewardVideo(Count(), "LuckyWheel");
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(net.IsShowing());
    // The balance was already 0 and the continuation still ran, so the unlimited grant does not
    // depend on tickets in hand.
    EXPECT_EQ(GameDefine::PlayerTicket, 0);
}

TEST_F(GameDataWiring, LevelEventsOfTheGameReachTheAnalyticsFiles) {
    SdkHelper::instance->OnApplicationPause(false);  // the social network starts on the first resume
    LevelSetting::GetInstance()->SetLevelLastId(LevelType::Normal, 6, false);
    GameDefine::level_progress = 4;  // a first-day attribution milestone
    // The names are worked out before the events fire, so they belong to the level the events are
    // sent for.
    const std::string label = GameHelper::LevelFormat(GameHelper::GetLevel());
    const std::string levelName = GameHelper::GetLevelKey() + "_" + label;
    GameHelper::OnCustomLevelBegin();
    GameHelper::OnLevelComplete();
    GameHelper::OnCustomLevelFail("time");

    auto find = [&](const char* service, auto&& match) {
        for (const auto& line : Lines(service))
            if (match(line)) return true;
        return false;
    };
    auto hasEvent = [&](const char* service, const std::string& event) {
        // The default covers lines without an event field, which then simply do not match.
        return find(service, [&](const nlohmann::json& l) { return l.value("event", "") == event; });
    };
    auto mentions = [&](const char* service, const std::string& text) {
        // Searches the line written out as text, because the services keep the level name in
        // different fields.
        return find(service, [&](const nlohmann::json& l) { return l.dump().find(text) != std::string::npos; });
    };
    EXPECT_TRUE(hasEvent("talkingdata", "Level_Start"));
    EXPECT_TRUE(mentions("talkingdata", label));
    EXPECT_TRUE(hasEvent("talkingdata", GameHelper::GetLevelKey() + "_Fail"));
    EXPECT_TRUE(mentions("gameanalytics", levelName));
    EXPECT_TRUE(mentions("facebook", levelName));
    // The attribution event names the progress plus one: 4 gives level 5.
    EXPECT_TRUE(hasEvent("tenjin", "LevelComplete_" + GameHelper::LevelFormat(5)));
}

}  // namespace
}  // namespace game
