/*
 * Checks two services that depend on the network state: the screen shown when a level starts
 * offline, and the store review flow. The tests force the state through the Reachability override,
 * then either post a game command or step the runtime, and read the result from counters or from
 * the log. The override, the installed game data and the AppReview instance are shared by the
 * whole process, so each test must put them back when it ends.
 */
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/framework/NotifacitionManager.h"
#include "game/services/AppReview.h"
#include "game/services/InternetCheck.h"
#include "game/services/ServiceGameData.h"
#include "sdk/reachability/Reachability.h"
#include "sdk/review/ReviewManager.h"

namespace game {
namespace {

using engine::NetworkReachability;

struct ScreenRecorder : NeutralServiceGameData {
    int opened = 0, closed = 0;
    void OpenInternetCheck() override { ++opened; }
    void CloseInternetCheck() override { ++closed; }
};

// Opening takes two things together, no network and the "GameStart" command. Online "GameStart"
// and offline "GameWin" each supply only one of them and must open nothing. Closing is left to
// Check, which does nothing while the network is away.
TEST(InternetCheck, ALevelStartedOfflineOpensTheScreenUntilTheNetworkIsBack) {
    ScreenRecorder screens;
    ServiceGameData::Install(&screens);
    InternetCheck check;
    check.Init();
    sdk::Reachability::Override(NetworkReachability::ReachableViaCarrierDataNetwork);
    NotifacitionManager::Post(NotifyType::Msg_GameCmd, "GameStart");
    EXPECT_EQ(screens.opened, 0);
    sdk::Reachability::Override(NetworkReachability::NotReachable);
    NotifacitionManager::Post(NotifyType::Msg_GameCmd, "GameWin");
    EXPECT_EQ(screens.opened, 0);
    NotifacitionManager::Post(NotifyType::Msg_GameCmd, "GameStart");
    EXPECT_EQ(screens.opened, 1);
    check.Check();
    EXPECT_EQ(screens.closed, 0) << "still offline";
    sdk::Reachability::Override(NetworkReachability::ReachableViaLocalAreaNetwork);
    check.Check();
    EXPECT_EQ(screens.closed, 1);
    sdk::Reachability::Override(std::nullopt);
    // The recorder lives on the stack, so it must be taken out before the test returns.
    ServiceGameData::Install(nullptr);
}

struct Review : ::testing::Test {
    engine::Runtime runtime;
    engine::CapturingLogSink log;
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gp_services_review-" + std::to_string(::getpid()));
    double realtime = 0;
    void SetUp() override {
        engine::Application::persistentDataPath = dir;
        sdk::ReviewManager::script = {};
    }
    void TearDown() override {
        sdk::Reachability::Override(std::nullopt);
        AppReview::I = nullptr;
        std::filesystem::remove_all(dir);
        engine::Application::persistentDataPath.clear();
    }
    void Frames(int n) {
        // Real time is kept in a member, so it goes on rising over several calls: Frames(20) adds
        // one second each time.
        for (int i = 0; i < n; ++i) runtime.Step(0.05f, realtime += 0.05);
    }
};

TEST_F(Review, OfflineDoesNothingOnlineRunsTheFlowAndASecondComponentGoes) {
    auto* review = engine::GameObject::Create("Review")->AddComponent<AppReview>();
    engine::Ref<AppReview> second = engine::GameObject::Create("Review2")->AddComponent<AppReview>();
    Frames(1);
    EXPECT_EQ(AppReview::I.get(), review);
    EXPECT_FALSE(second) << "the second one removed itself";

    sdk::Reachability::Override(NetworkReachability::NotReachable);
    // The log is emptied first, so that the check for no entries covers only the offline call.
    log.Clear();
    review->Show();
    Frames(20);
    EXPECT_TRUE(log.Entries().empty());

    sdk::Reachability::Override(NetworkReachability::ReachableViaLocalAreaNetwork);
    review->Show();
    Frames(20);
    EXPECT_TRUE(log.Contains("Show Review"));
    EXPECT_TRUE(log.Contains("open review over !"));

    log.Clear();
    // A failed request must end the flow there: its error is logged and the closing message must
    // not follow.
    sdk::ReviewManager::script.requestError = "PLAY_STORE_NOT_FOUND";
    review->Show();
    Frames(20);
    EXPECT_TRUE(log.Contains("requestFlowOperation:PLAY_STORE_NOT_FOUND"));
    EXPECT_FALSE(log.Contains("open review over !"));
}

}  // namespace
}  // namespace game
