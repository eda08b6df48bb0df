// The simulated ad drawn with the UI: opened by a show, counting down, closed by a tap on
// its button only once the countdown ends, above and in front of every game window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/services/SdkHelper.h"
#include "game/services/SimulatedAdView.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "tests/render/OffscreenFixture.h"

namespace game {
namespace {

/// A game window under the ad: a canvas at the touch cover's order with one full-screen
/// button, to see that presses never pass through the ad.
engine::Button* GameWindow(const engine::Color& color, int sortingOrder = 30000) {
    // The root has no parent, so this canvas stands beside the ad's own, and the sorting order
    // decides which of them is drawn in front and takes a press first.
    auto* root = engine::GameObject::Create("GameWindow");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<engine::CanvasScaler>();
    auto* go = engine::GameObject::Create("Btn_Game", root->transform());
    // Anchors from (0, 0) to (1, 1) with no offset and no size delta stretch the button over the
    // whole canvas, so a press the ad lets through lands on it wherever it is made.
    go->AddComponent<engine::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    go->AddComponent<engine::Image>()->set_color(color);
    return go->AddComponent<engine::Button>();
}

/// The screen point at the middle of a UI element (overlay canvases lay out in pixels).
engine::Vector2 CentreOf(const engine::Component* c) {
    // Corners 0 and 2 lie opposite each other, so their average is the middle: (0, 0) and (1080,
    // 1920) give (540, 960).
    engine::Vector3 corners[4];
    c->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

/// A runtime on a phone-sized screen with the simulated network installed, drawn by a view.
struct SimulatedAdViewTest : ::testing::Test {
    // Members are destroyed in reverse order, so the network goes before the runtime in which the
    // view's objects live.
    engine::Runtime runtime;
    sdk::SimulatedAdNetwork net;
    // Borrowed from the network's screen slot. A test that empties the slot must clear this
    // pointer too.
    SimulatedAdView* view = nullptr;
    std::vector<std::string> events;
    // Runs on across calls to Frames, so the real time handed to the runtime does not start again
    // within a test.
    double realtime = 0;

    void SetUp() override {
        // The same 1080 × 1920 that the ad's scaler is expected to use as its reference, so (540,
        // 960) is the middle of both screen and layout.
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Input::Reset();
        // The mediation layer is given the address of a fixture member, so TearDown has to install
        // null before that member is destroyed.
        sdk::AdMediation::Install(&net);
        // The script is set before loading and showing. The 0.1 s delay is what the 0.3 s wait
        // below outlasts, and the 2 seconds are where the countdown starts.
        net.script.loadDelaySeconds = 0.1f;
        net.script.adSeconds = 2;
        SimulatedAdView::InstallOn(net);
        // The cast is unchecked: it relies on InstallOn having just put a SimulatedAdView in the
        // network's screen slot.
        view = static_cast<SimulatedAdView*>(net.screen());
        // The handlers append to one list, so a single comparison checks both which events came
        // and in what order.
        net.events.rewardedDisplayed = [this](const sdk::AdInfo&) { events.push_back("displayed"); };
        net.events.rewardReceived = [this](const sdk::AdInfo&) { events.push_back("reward"); };
        net.events.rewardedHidden = [this](const sdk::AdInfo&) { events.push_back("hidden"); };
        net.Initialize();
        net.LoadRewardedAd("reward");
        Frames(0.3);
        ASSERT_TRUE(net.IsRewardedAdReady("reward"));
    }
    void TearDown() override {
        engine::ScriptedInput::Get().Clear();
        engine::Input::Reset();
        sdk::AdMediation::Install(nullptr);
    }
    void Frames(double seconds, double step = 0.05) {
        // The small margin absorbs rounding in the running sum: 0.3 s in steps of 0.05 must give
        // six steps, not a seventh when t ends a hair below 0.3.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            realtime += step;
            runtime.Step(static_cast<float>(step), realtime);
        }
    }
    /// A tap at a screen point, run through the frames of its press and release.
    void Tap(engine::Vector2 at) {
        engine::ScriptedInput::Get().Tap(at);
        // Three steps of 0.05 s. Each tap therefore also moves the ad's countdown on by 0.15 s.
        Frames(0.15);
    }
    void ShowRewarded() {
        net.ShowRewardedAd("reward");
        // One step lets the view react to the show. It uses up 0.05 s of the countdown, which the
        // timings in the tests below include.
        Frames(0.05);
        ASSERT_TRUE(view->isOpen());
    }
};

TEST_F(SimulatedAdViewTest, AShowOpensALabelledOverlayThatCountsDown) {
    EXPECT_FALSE(view->isOpen()) << "nothing is drawn before a show";
    ShowRewarded();
    const std::string label = view->label()->text();
    for (const char* part : {"simulated ad", "Rewarded", "reward", "SimulatedNetwork"})
        EXPECT_NE(label.find(part), std::string::npos) << part << " in " << label;

    auto* canvas = view->root()->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_GT(canvas->sortingOrder, 30000) << "above the touch cover";
    auto* scaler = view->root()->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution.x, 1080);
    EXPECT_EQ(scaler->referenceResolution.y, 1920);

    // About 1.95 s are left and the text reads 2, so the part second is not simply cut off, which
    // would give 1. A second later 0.95 s reads as 1.
    EXPECT_EQ(view->countdown()->text(), "2");
    EXPECT_FALSE(view->closeButton()->gameObject()->activeInHierarchy()) << "no close during the countdown";
    Frames(1.0);
    EXPECT_EQ(view->countdown()->text(), "1");
    EXPECT_FALSE(view->closeButton()->gameObject()->activeInHierarchy());
    // This brings the total to 0.05 + 1.0 + 1.1 = 2.15 s, past the 2 s of the ad.
    Frames(1.1);
    EXPECT_EQ(view->countdown()->text(), "0");
    EXPECT_TRUE(view->closeButton()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->closeButton()->interactable());
    EXPECT_TRUE(net.IsShowing()) << "the ad waits for the player";
}

TEST_F(SimulatedAdViewTest, CloseWorksOnlyAfterTheCountdownAndEventsArriveInOrder) {
    // Counts clicks that reach the window under the ad. It has to stay 0 until the ad is closed.
    int gameClicks = 0;
    GameWindow({1, 0, 0, 1})->onClick.AddListener([&] { ++gameClicks; });
    ShowRewarded();
    // Runs the UI once more before the hidden button's corners are read, so closeAt comes from a
    // laid-out canvas.
    engine::UISystem::Get()->Update();
    // Where the button will be: during the countdown the tap lands on the dark panel.
    const engine::Vector2 closeAt = CentreOf(view->closeButton());
    // The two taps take 0.3 s, so about 0.35 s of the 2 s has passed and the countdown is still
    // running when the checks are made.
    Tap(closeAt);
    Tap({540, 960});
    EXPECT_TRUE(net.IsShowing());
    EXPECT_TRUE(view->isOpen());
    EXPECT_EQ(gameClicks, 0) << "the panel swallows taps meant for the game";
    EXPECT_EQ(events, std::vector<std::string>{"displayed"});

    Frames(2.0);
    ASSERT_TRUE(view->closeButton()->gameObject()->activeInHierarchy());
    // The button now stands where the early tap was made, so that tap failed because of the
    // countdown and not because it missed.
    EXPECT_TRUE(engine::Vector2::Distance(CentreOf(view->closeButton()), closeAt) < 1e-3f);
    Tap(closeAt);
    EXPECT_FALSE(net.IsShowing());
    EXPECT_FALSE(view->isOpen()) << "the view goes away with the ad";
    EXPECT_EQ(gameClicks, 0);
    // The order of events is compared after two more steps, which gives the reward and the closing
    // time to be reported.
    Frames(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "reward", "hidden"}));

    // Once it is gone the game takes taps again, and a second show builds a fresh view.
    Tap({540, 960});
    EXPECT_EQ(gameClicks, 1);
    // The second show goes through the same load and wait as the first one in SetUp.
    net.LoadRewardedAd("reward");
    Frames(0.3);
    ShowRewarded();
    EXPECT_EQ(view->countdown()->text(), "2");
    EXPECT_FALSE(view->closeButton()->gameObject()->activeInHierarchy());
}

TEST_F(SimulatedAdViewTest, AnAutoClosedOrResetShowTakesTheViewAway) {
    // With autoClose the ad ends without a tap: 0.05 + 2.1 s is past its 2 s, and the view must
    // follow.
    net.script.autoClose = true;
    ShowRewarded();
    Frames(2.1);
    EXPECT_FALSE(net.IsShowing());
    EXPECT_FALSE(view->isOpen());

    net.script.autoClose = false;
    net.LoadRewardedAd("reward");
    Frames(0.3);
    ShowRewarded();
    // A Ref reads as null once its object is destroyed, so it can still be asked after the view is
    // gone, where a raw pointer could not.
    engine::Ref<engine::GameObject> root = view->root();
    net.SetScreen(nullptr);  // the view is dropped while its ad shows
    view = nullptr;
    // One step leaves room for a destruction that waits for the end of a frame.
    Frames(0.05);
    EXPECT_EQ(root.get(), nullptr) << "its objects went with it";
}

TEST(SimulatedAdViewInstall, TheSdkHostGivesTheSimulatedNetworkAView) {
    engine::Runtime runtime;
    sdk::SimulatedAdNetwork net;
    // The process id in the name keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("gp_services_adview-" + std::to_string(::getpid()));
    // Set before the host is created, so data kept under the persistent path goes to the directory
    // that is removed at the end.
    engine::Application::persistentDataPath = dir;
    sdk::AdMediation::Install(&net);
    // Adding the component is enough: no frame runs before the screen slot is checked.
    engine::GameObject::Create("Sdk")->AddComponent<SdkHelper>();
    EXPECT_NE(dynamic_cast<SimulatedAdView*>(net.screen()), nullptr);
    SdkHelper::Shutdown();
    sdk::AdMediation::Install(nullptr);
    std::filesystem::remove_all(dir);
    engine::Application::persistentDataPath.clear();
}

/// The ad drawn offscreen over a bright game window.
struct SimulatedAdPixels : engine::test::OffscreenTest {};

TEST_F(SimulatedAdPixels, TheDarkPanelCoversTheWholeScreen) {
    sdk::SimulatedAdNetwork net;
    sdk::AdMediation::Install(&net);
    // With no load delay the ad is ready after the two frames rendered below, and no clock has to
    // be stepped by hand.
    net.script.loadDelaySeconds = 0;
    SimulatedAdView::InstallOn(net);
    GameWindow({1, 0, 0, 1});
    net.Initialize();
    net.LoadRewardedAd("reward");
    RenderFrame();
    RenderFrame();
    ASSERT_TRUE(net.IsRewardedAdReady("reward"));
    const engine::Color32 red{255, 0, 0, 255};
    // Proves first that the window fills every pixel with red. Without this, finding no red later
    // would say nothing about the ad.
    EXPECT_EQ(CountNear(red), kWidth * kHeight) << "the game window alone";

    net.ShowRewardedAd("reward");
    RenderFrame();
    // The wide tolerance of 60 also counts reds that are slightly off, such as a blended edge.
    EXPECT_EQ(CountNear(red, 0, 0, kWidth, kHeight, 60), 0) << "no game pixel shows around the ad";
    auto dark = [](engine::Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    // Three corners and two points near the middle of an edge, where a panel that is too small or
    // shifted would show the window first.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth / 2, 5}, {5, kHeight / 2}})
        EXPECT_TRUE(dark(Pixel(x, y))) << x << ", " << y;
    const engine::Color32 corner = Pixel(0, 0);
    EXPECT_GT(CountNear(corner, 0, 0, kWidth, kHeight, 4), kWidth * kHeight / 2)
        << "the panel's colour fills most of the screen (the label and countdown draw on it)";
    // The view is dropped while the fixture's runtime still lives, and the local network is
    // uninstalled before it goes out of scope.
    net.SetScreen(nullptr);
    sdk::AdMediation::Install(nullptr);
}

}  // namespace
}  // namespace game
