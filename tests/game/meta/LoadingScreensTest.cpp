// The loading, scene-change and no-connection windows on the shipped templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/meta/UIChangeScene.h"
#include "game/meta/UIInternetCheck.h"
#include "game/meta/UILoading.h"

namespace game {
namespace {

// Simulated seconds for one frame, 50 frames to the second. The waits and frame limits in these
// tests are worked out from it.
constexpr float kStep = 0.02f;

struct LoadingScreensTest : ::testing::Test {
    engine::CapturingLogSink log;
    std::unique_ptr<engine::Runtime> rt;
    // Running total of the second clock handed to Step. It advances by the same kStep as the
    // frame, so both clocks agree and a delay measured on either one elapses after the same number
    // of frames.
    double real = 0;
    std::vector<std::string> gameCmds;

    void SetUp() override {
        engine::Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        rt = std::make_unique<engine::Runtime>();
        engine::GameObject::Create("Framework")->AddComponent<FrameworkMain>();
        // The delegate holds a pointer to this fixture, and a new fixture is made for each test.
        // TearDown therefore removes it with the same pair before the fixture goes away.
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &LoadingScreensTest::OnGameCmd});
    }
    void TearDown() override {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &LoadingScreensTest::OnGameCmd});
        rt.reset();
        engine::Resources::SetContentRoot({});
    }
    void OnGameCmd(NotifyEvent& e) { gameCmds.push_back(e.Cmd); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(kStep, real += kStep);
    }
    // Adding a half rounds to the nearest frame. A quotient such as 0.2 / 0.02 may come out just
    // below 10 in floating point, and plain truncation would then lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    template <class T>
    T* Open(std::any data = {}) {
        // The window is looked up after three frames instead of being taken from the call, so a
        // null result means that no such window is in the manager's list.
        UIManager::instance->OpenUI<T>(std::move(data));
        Frames(3);
        return Find<T>();
    }
    // A marker that is no RectTransform reads as 0, which the left-end check below -300 then
    // reports as a failure.
    static float BallX(const UILoading& loading) {
        auto* rect = dynamic_cast<engine::RectTransform*>(loading.ball.get());
        return rect ? rect->anchoredPosition().x : 0.0f;
    }
    // Returns the first match in the manager's list, or null, which the tests read as "closed".
    // The dynamic_cast also accepts a class derived from T.
    template <class T>
    T* Find() {
        for (const auto& w : UIManager::instance->uiList)
            if (auto* t = dynamic_cast<T*>(w.get())) return t;
        return nullptr;
    }
    static void PostLoading(const char* cmd) { NotifacitionManager::Post(NotifyType::Msg_OnLoadingUICmd, cmd); }
};

TEST_F(LoadingScreensTest, BarFillsInEightSecondsAndClosesFiftyMillisecondsLater) {
    UILoading* loading = Open<UILoading>();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->bar) << "the template wires the fill image";
    EXPECT_EQ(loading->status, UILoading::kFilling);
    ASSERT_TRUE(loading->loading && loading->ball) << "the template wires the bar's animator and its marker";
    const float ballStart = BallX(*loading);
    Seconds(4);
    // The bar gains an eighth each second. With the three frames spent opening, 4.06 s have passed
    // and the bar stands near 0.5075, inside the tolerance.
    EXPECT_NEAR(loading->Percent(), 0.5f, 0.02f);
    EXPECT_NEAR(loading->bar->fillAmount(), loading->Percent(), 1e-6f);
    EXPECT_LT(ballStart, -300) << "the marker starts at the bar's left end";
    EXPECT_NEAR(BallX(*loading), 0, 20) << "and rides the fill's edge";
    // Commands other than "Close" change nothing.
    PostLoading("Start");
    PostLoading("Change");
    // Times goes up when a close is set going, so 0 shows that neither command was taken for one.
    EXPECT_EQ(loading->Times, 0);
    int frames = 0;
    // The limit of 400 frames is another 8 s, so a bar that never fills ends in a failed check and
    // not in an endless loop.
    while (loading->status != UILoading::kFull && frames < 400) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(4 + frames * kStep, 8.0f, 0.1f) << "full after 8 s";
    // An ASSERT, since the next line reads the window through the old pointer and must not do so
    // once it is destroyed.
    ASSERT_EQ(Find<UILoading>(), loading) << "the close waits 50 ms";
    EXPECT_EQ(loading->Times, 1);
    Frames(4);  // 80 ms > the 50 ms close delay
    EXPECT_EQ(Find<UILoading>(), nullptr);
}

TEST_F(LoadingScreensTest, CloseCommandRunsTheBarToItsEndThenCloses) {
    UILoading* loading = Open<UILoading>();
    ASSERT_NE(loading, nullptr);
    Seconds(1);
    PostLoading("Close");
    EXPECT_EQ(loading->Times, 1);
    EXPECT_FLOAT_EQ(loading->speedAdd, UILoading::kCloseSpeedAdd);
    PostLoading("Close");  // a second completion does not close twice
    // The bar speeds up to its end rather than being cut off where it stood.
    float last = loading->Percent(), lastBall = BallX(*loading);
    int frames = 0;
    // The window is looked up before each pass because the old pointer is dead once it closes. The
    // two saved values therefore hold what the last living frame showed, and are still readable
    // after the loop.
    while (Find<UILoading>() && frames < 100) {
        EXPECT_GE(loading->Percent(), last);
        EXPECT_GE(BallX(*loading), lastBall);
        last = loading->Percent();
        lastBall = BallX(*loading);
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Find<UILoading>(), nullptr) << "closed within two seconds";
    // Compared exactly: the bar has to stop at 1 and not run past it, even with the added speed.
    EXPECT_EQ(last, 1.0f) << "the last frame shown had the bar full";
    EXPECT_GT(lastBall, 300) << "with its marker at the right end";
    EXPECT_GT(frames * kStep, 0.3f) << "the player sees the bar run on";
    PostLoading("Close");  // no listener left: nothing happens
    Frames(2);
    // The window can open again afterwards.
    EXPECT_NE(Open<UILoading>(), nullptr);
}

TEST_F(LoadingScreensTest, ChangeSceneWaitsForCloseAndReturnsToTheGameScene) {
    UIChangeScene* change = Open<UIChangeScene>();
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(change->sceneName.has_value());
    // Idle, where the loading window starts out filling. This is why the bar still reads 0 after
    // the long wait below.
    EXPECT_EQ(change->status, UILoading::kIdle);
    ASSERT_FALSE(gameCmds.empty());
    EXPECT_EQ(gameCmds.front(), "IdleBallShow");
    Seconds(0.2f);
    EXPECT_NE(std::find(gameCmds.begin(), gameCmds.end(), "GameExit"), gameCmds.end());
    // Longer than the 8 s in which the loading window fills and closes, so a bar that ran by
    // itself would have shown.
    Seconds(10);
    EXPECT_EQ(change->Percent(), 0.0f) << "the bar never fills by itself";
    EXPECT_EQ(Find<UIChangeScene>(), change);
    PostLoading("Close");
    // Four frames are 80 ms. The close does not run the bar to its end first, as the loading
    // window does for the same command.
    Frames(4);
    EXPECT_EQ(Find<UIChangeScene>(), nullptr);
}

TEST_F(LoadingScreensTest, ChangeSceneReadsItsTargetFromTheData) {
    // The text is wrapped as a std::string on purpose: std::any keeps the exact type, and a bare
    // literal would be stored as a const char*.
    UIChangeScene* change = Open<UIChangeScene>(std::any(std::string("Reload")));
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->sceneName.has_value());
    EXPECT_EQ(*change->sceneName, "Reload");
    change->Close();
    // Lets the first window leave the list before the second opens, because Find returns the first
    // match and could hand back the old one.
    Frames(2);
    change = Open<UIChangeScene>(std::any(42));  // not a text: back to the game scene
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(change->sceneName.has_value());
}

TEST_F(LoadingScreensTest, InternetCheckClosesOnlyOnClose) {
    UIInternetCheck* check = Open<UIInternetCheck>();
    ASSERT_NE(check, nullptr);
    // Sent to the window by its type and not through the loading message. "Start" has to leave it
    // open, which shows that the later close is due to the command's text and not to any command
    // at all.
    UIManager::SendCmd<UIInternetCheck>("Start");
    Frames(2);
    EXPECT_EQ(Find<UIInternetCheck>(), check);
    UIManager::SendCmd<UIInternetCheck>("Close");
    Frames(2);
    EXPECT_EQ(Find<UIInternetCheck>(), nullptr);
}

}  // namespace
}  // namespace game
