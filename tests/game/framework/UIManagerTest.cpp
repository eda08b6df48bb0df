// tests/game/framework/UIManagerTest.cpp
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/IUIManagerCmd.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/framework/UIManager.h"

namespace game {

/// A plain window that counts its hooks.
class UITestWindow : public UIRoot {
    GP_OBJECT(UITestWindow, UIRoot)
public:
    int opens = 0, logics = 0;
    std::any lastData;
    void OnOpen(const std::any& data) override {
        ++opens;
        // Kept so a test can tell which request's data arrived when several were made.
        lastData = data;
        UIRoot::OnOpen(data);
    }
    void OnLogic() override {
        ++logics;
        UIRoot::OnLogic();
    }
};
GP_REGISTER(UITestWindow, "UITestWindow", "Tests.UITestWindow") {}

/// A window that takes commands.
class UITestCmdWindow : public UIRoot, public IUIManagerCmd {
    GP_OBJECT(UITestCmdWindow, UIRoot)
public:
    std::vector<std::string> cmds;
    // Stores text such as "Refresh:5" rather than the event, because events return to a pool after
    // sending and may be reused.
    void OnUICmd(NotifyEvent& e) override { cmds.push_back(e.Cmd + ":" + std::to_string(e.ParamsInt)); }
};
GP_REGISTER(UITestCmdWindow, "UITestCmdWindow", "Tests.UITestCmdWindow") {}

/// A transition that ends only when told to.
class ManualTransition : public UIAnimationRes {
    GP_OBJECT(ManualTransition, UIAnimationRes)
public:
    int opens = 0, closes = 0;
    // Only counts: the animation stays pending until a test calls FinishOpen or FinishClose, which
    // report its end to the window through root. The window must have set root by then.
    void Open() override { ++opens; }
    void Close() override { ++closes; }
    void FinishOpen() { root->OpenAnimationFinished(); }
    void FinishClose() { root->OnCloseAnimationEnd(); }
};
GP_REGISTER(ManualTransition, "ManualTransition", "Tests.ManualTransition") {}

// Adds nothing to its base; it gives the animated window a type name of its own to match its
// template.
class UITestAnimWindow : public UIAnimationRoot {
    GP_OBJECT(UITestAnimWindow, UIAnimationRoot)
};
GP_REGISTER(UITestAnimWindow, "UITestAnimWindow", "Tests.UITestAnimWindow") {}

namespace {

/// The framework booted on a content folder of test window templates.
struct UIManagerTest : ::testing::Test {
    engine::CapturingLogSink log;
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path content = std::filesystem::temp_directory_path() / ("gp_uimanager_content-" + std::to_string(::getpid()));
    std::filesystem::path savedContent = engine::Application::contentPath;
    std::unique_ptr<engine::Runtime> rt;
    double real = 0;

    void SetUp() override {
        // Clears what a run that ended before its TearDown may have left under the same name.
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content / "UI");
        WriteWindow("UITestWindow", R"({"$type": "UITestWindow"})");
        WriteWindow("UITestCmdWindow", R"({"$type": "UITestCmdWindow"})");
        WriteWindow("UITestAnimWindow",
                    R"({"$type": "UITestAnimWindow", "uIAnimationRes": {"ref": ""}}, {"$type": "ManualTransition"})");
        // Set before the runtime and framework start, so that they look for windows in the test
        // folder from the outset.
        engine::Application::contentPath = content;
        rt = std::make_unique<engine::Runtime>();
        engine::GameObject* go = engine::GameObject::Create("Framework");
        go->AddComponent<FrameworkMain>();
    }
    void TearDown() override {
        // The runtime is destroyed before the path is restored and the folder deleted, so nothing
        // still running loses its content.
        rt.reset();
        engine::Application::contentPath = savedContent;
        std::filesystem::remove_all(content);
    }
    // Takes the components as JSON objects separated by commas, without the outer brackets; these
    // and a leading RectTransform are added here. The stream is a temporary, so the file is closed
    // and complete when the call returns.
    void WriteWindow(const std::string& name, const std::string& components) {
        std::ofstream(content / "UI" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "components": [{"$type": "RectTransform"}, )" << components << "]}";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(0.02f, real += 0.02);
    }
    UIManager& ui() { return *UIManager::instance; }
    // Gives the first window of type T in uiList, or null. A requested window is not listed until
    // it has opened, and a closed one is no longer listed even if its object still lives.
    template <class T>
    T* OpenWindow() {
        for (const auto& w : ui().uiList)
            if (auto* t = dynamic_cast<T*>(w.get())) return t;
        return nullptr;
    }
};

TEST_F(UIManagerTest, SingleWindowRequestedTwiceOpensOnceInALaterFrame) {
    int callbacks = 0;
    ui().OpenUI<UITestWindow>(std::any(7), true, [&](UIRoot*) { ++callbacks; });
    // Dropped as a repeat of a request still under way: the window gets 7, not 8, and this
    // callback is not run, so the count stays at 1.
    ui().OpenUI<UITestWindow>(std::any(8), true, [&](UIRoot*) { ++callbacks; });
    // The cover goes up in the request itself, before there is a window, and blocks touches while
    // the template loads.
    EXPECT_TRUE(ui().DisableUITouch());
    EXPECT_TRUE(ui().uiList.empty());  // not in the request's frame
    Frames(3);
    ASSERT_EQ(ui().uiList.size(), 1u);
    auto* window = OpenWindow<UITestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->opens, 1);
    EXPECT_EQ(std::any_cast<int>(window->lastData), 7);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(ui().DisableUITouch());  // a plain window releases the cover in OnOpen
    EXPECT_EQ(window->transform()->parent(), ui().canvas->transform());
    int logicsBefore = window->logics;
    Frames(2);
    // OnLogic runs once per frame, so two frames add exactly two.
    EXPECT_EQ(window->logics, logicsBefore + 2);

    // Closing frees the name at once: the type opens again.
    window->Close();
    // No frame has run since Close: the list and the name are cleared within the call.
    EXPECT_TRUE(ui().uiList.empty());
    EXPECT_FALSE(ui().isExist("UITestWindow"));
    ui().OpenUI<UITestWindow>();
    Frames(3);
    EXPECT_EQ(ui().uiList.size(), 1u);
}

TEST_F(UIManagerTest, NonSingleRequestsOpenACopyEach) {
    // The false turns off the single-window rule, so a second request for the same type is not
    // dropped.
    ui().OpenUI<UITestWindow>({}, false);
    ui().OpenUI<UITestWindow>({}, false);
    Frames(3);
    EXPECT_EQ(ui().uiList.size(), 2u);
}

TEST_F(UIManagerTest, MissingTemplateLogsReleasesTheCoverAndFreesTheName) {
    // Opened by name, as there is neither a class nor a template for it. The failed load must undo
    // what the request did: lift the cover and free the name, or touches would stay blocked.
    ui().OpenUI("UINoSuchWindow");
    EXPECT_TRUE(ui().DisableUITouch());
    Frames(3);
    EXPECT_FALSE(ui().DisableUITouch());
    EXPECT_FALSE(ui().isExist("UINoSuchWindow"));
    bool logged = false;
    for (const auto& e : log.Entries())
        if (e.message.find("Res Load Error: UI/UINoSuchWindow") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
    // The game goes on: other windows still open.
    ui().OpenUI<UITestWindow>();
    Frames(3);
    EXPECT_EQ(ui().uiList.size(), 1u);
}

TEST_F(UIManagerTest, AnimatedWindowKeepsTheCoverUntilItsOpenAnimationEnds) {
    ui().OpenUI<UITestAnimWindow>();
    Frames(3);
    auto* window = OpenWindow<UITestAnimWindow>();
    ASSERT_NE(window, nullptr);
    auto* transition = window->GetComponent<ManualTransition>();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->opens, 1);
    EXPECT_TRUE(ui().DisableUITouch());
    transition->FinishOpen();
    // Lifted inside FinishOpen, with no frame in between.
    EXPECT_FALSE(ui().DisableUITouch());

    // Closing plays the close animation; the window goes when it ends, and meanwhile a new
    // copy of the type can already be requested.
    window->Close();
    EXPECT_EQ(transition->closes, 1);
    EXPECT_FALSE(ui().isExist("UITestAnimWindow"));
    ui().OpenUI<UITestAnimWindow>();
    Frames(3);
    // The closing window left the list at Close, so only the new copy counts although both objects
    // exist.
    EXPECT_EQ(ui().uiList.size(), 1u);
    // Taken while the old window still lives; it turns false once the object is destroyed, which
    // the close animation's end brings about within a frame.
    engine::Ref<engine::GameObject> old(window->gameObject());
    transition->FinishClose();
    Frames(1);
    EXPECT_FALSE(old);
}

TEST_F(UIManagerTest, WindowClosedBeforeItsOpenAnimationEndsReleasesTheCover) {
    ui().OpenUI<UITestAnimWindow>();
    Frames(3);
    auto* window = OpenWindow<UITestAnimWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ui().DisableUITouch());
    window->Close();
    EXPECT_FALSE(ui().DisableUITouch());
    // A late end of the open animation lifts no cover of a newer request.
    ui().OpenUI<UITestWindow>();
    // The window may still be used after Close, because its close animation never ends in this
    // test and its object therefore stays alive.
    window->GetComponent<ManualTransition>()->FinishOpen();
    // No frame has run since the new request, so the cover seen here belongs to that window, which
    // has yet to open.
    EXPECT_TRUE(ui().DisableUITouch());
}

TEST_F(UIManagerTest, CommandsReachOpenWindowsAndEventsAlwaysGoBack) {
    UIManager::SendCmd<UITestCmdWindow>("Early", 1);  // nothing open: dropped
    ui().OpenUI<UITestCmdWindow>();
    Frames(3);
    auto* window = OpenWindow<UITestCmdWindow>();
    ASSERT_NE(window, nullptr);
    UIManager::SendCmd<UITestCmdWindow>("Refresh", 5);
    EXPECT_EQ(window->cmds, (std::vector<std::string>{"Refresh:5"}));
    window->Close();
    UIManager::SendCmd<UITestCmdWindow>("Late");
    // Still one entry: a closed window gets no commands, even while its object can be read.
    EXPECT_EQ(window->cmds.size(), 1u);
    // Every event went back to the pool.
    for (int i = 0; i < NotifacitionManager::kEventPoolSize + 5; ++i) UIManager::SendCmd<UITestCmdWindow>("x");
    EXPECT_NE(NotifacitionManager::GetRefPool().find("100"), std::string::npos) << NotifacitionManager::GetRefPool();
}

TEST_F(UIManagerTest, MatchFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float match;
    };
    // The screen size is static, so it is put back by hand at the end. The checks in the loop are
    // EXPECTs, which don't leave the function, so a failed one can't skip that.
    int savedW = engine::Screen::width, savedH = engine::Screen::height;
    // The reference shape is 1080x1920, or 0.5625. 1080x2400 (0.45) is narrower and matches width,
    // scale 1; 1536x2048 (0.75) is wider and matches height, scale 2048/1920 = 1.067; 540x960 has
    // the very same shape and counts as width, scale 0.5.
    for (const Case& c : {Case{1080, 2400, 0}, Case{1536, 2048, 1}, Case{540, 960, 0}}) {
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        // Run again for each case, so that match and scale are worked out from the new size.
        ui().Init();
        EXPECT_FLOAT_EQ(ui().MatchWidthOrHeight(), c.match) << c.w << "x" << c.h;
        float expected = c.match == 0 ? c.w / 1080.0f : c.h / 1920.0f;
        EXPECT_NEAR(ui().scaleFactor, expected, 1e-5f);
        EXPECT_EQ(ui().scaler()->matchWidthOrHeight, c.match);
    }
    engine::Screen::width = savedW;
    engine::Screen::height = savedH;
}

TEST_F(UIManagerTest, CachedWindowsOpenInTheCallAndParkOnClose) {
    int waited = 0;
    ui().CacheUI<UITestWindow>();
    ui().Wait([&] { ++waited; });
    Frames(3);
    EXPECT_EQ(waited, 1);
    ASSERT_EQ(ui().UICacheDict.count("UITestWindow"), 1u);
    ui().OpenUI<UITestWindow>();
    // Without a cached copy this would take later frames; here the window is listed before OpenUI
    // returns.
    ASSERT_EQ(ui().uiList.size(), 1u);  // at once
    // This raw pointer outlives Close only because a cached window is parked under cacheCanvas
    // instead of being destroyed.
    UIRoot* window = ui().uiList[0].get();
    window->Close();
    Frames(1);
    // The entry holds the window again after Close, ready for the next OpenUI.
    ASSERT_TRUE(ui().UICacheDict["UITestWindow"]);
    EXPECT_EQ(window->transform()->parent(), ui().cacheCanvas->transform());
}

}  // namespace
}  // namespace game

#include "game/framework/FrameworkLauncher.h"

namespace game {
namespace {

TEST_F(UIManagerTest, LauncherOpensItsLaunchWindowByName) {
    auto* launcher = engine::GameObject::Create("Entry")->AddComponent<FrameworkLauncher>();
    // Set after AddComponent but before the first frame, in time for Start to read it.
    launcher->LauncheUI = "UITestWindow";
    Frames(4);  // Start opens the window; its template arrives on a later frame
    auto* window = OpenWindow<UITestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->opens, 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "FrameworkLauncher"));
}

}  // namespace
}  // namespace game
