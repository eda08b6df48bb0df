// tests/app/TapButtonTest.cpp
// Pressing a window's control by its path, through the event system as a finger presses it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AutoplayBot.h"
#include "app/TapButton.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIRoot.h"

namespace gridpark {
namespace {

namespace fs = std::filesystem;

/// A window with a panel "Bg", a button "Bg/Btn_Close" on it, a label without raycasts
/// "Bg/Label", a hidden button "Bg/Btn_Hidden" and a sheet "Bg/Sheet" that lies over the
/// lower half of the panel with a button "Bg/Btn_Under" below it.
const char* kWindow = R"({"name": "UITapWindow", "components": [{"$type": "RectTransform",
  "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"$type": "UIRoot"}],
 "children": [{"name": "Bg", "components": [{"$type": "RectTransform", "sizeDelta": [800, 1200]}, {"$type": "Image"}],
   "children": [
    {"name": "Btn_Close", "components": [{"$type": "RectTransform", "anchoredPosition": [0, 400], "sizeDelta": [200, 150]},
                                         {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Label", "components": [{"$type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [300, 80]},
                                     {"$type": "Image", "raycastTarget": false}]},
    {"name": "Btn_Hidden", "active": false, "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Btn_Under", "components": [{"$type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [200, 150]},
                                         {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Sheet", "components": [{"$type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [800, 600]},
                                     {"$type": "Image"}]}]}]})";

// Gives each test its own runtime with the one window open, built from a content folder written
// for it. Screen size, content path and input are global state, so SetUp sets what the tests rely
// on, and TearDown clears the input and puts the content path back.
class TapButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(content_);
        fs::create_directories(content_ / "UI");
        std::ofstream(content_ / "UI" / "UIRoot.json") << kWindow;
        // The path has to point at the new folder before OpenUI below asks for the window.
        engine::Application::contentPath = content_;
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Input::Reset();
        engine::ScriptedInput::Get().Clear();
        rt_ = std::make_unique<engine::Runtime>();
        engine::GameObject::Create("Framework")->AddComponent<game::FrameworkMain>();
        game::UIManager::instance->OpenUI("UIRoot");
        // Opening takes some frames to settle; the check after it stops a test early if the window
        // did not come up.
        Frames(3);
        ASSERT_EQ(game::UIManager::instance->uiList.size(), 1u);
    }
    void TearDown() override {
        engine::ScriptedInput::Get().Clear();
        // The runtime goes first, while the content folder still exists and the click counters its
        // listeners write to are still alive.
        rt_.reset();
        engine::Input::Reset();
        engine::Application::contentPath = saved_;
        fs::remove_all(content_);
    }
    void Frames(int n) {
        // The real time carries on from one call to the next, so it never jumps back when a test
        // runs frames in several batches.
        for (int i = 0; i < n; ++i) rt_->Step(1.0f / 60, real_ += 1.0 / 60);
    }
    /// Counts the clicks of a button of the window.
    int* Clicks(const char* path) {
        // The path must name a button that exists in an open window, since the results are used
        // without a check.
        auto* button = FindInOpenWindows(path)->GetComponent<engine::Button>();
        auto* count = new int(0);
        // The fixture owns the counter and the listener holds only the bare pointer, so the
        // counter stays valid until the fixture is destroyed, after TearDown has ended the
        // runtime.
        counts_.emplace_back(count);
        button->onClick.AddListener([count] { ++*count; });
        return count;
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path content_ = fs::temp_directory_path() / ("gp-tap-content-" + std::to_string(::getpid()));
    // Read when the fixture is constructed, which is before SetUp replaces the path.
    fs::path saved_ = engine::Application::contentPath;
    std::unique_ptr<engine::Runtime> rt_;
    std::vector<std::unique_ptr<int>> counts_;
    double real_ = 0;
};

TEST_F(TapButtonTest, TapsTheControlAtItsCentreOnScreenAndItClicksOnce) {
    int* clicks = Clicks("Bg/Btn_Close");
    TapResult r = TapButton("Bg/Btn_Close");
    ASSERT_TRUE(r) << r.error;
    // The panel sits in the middle of the 1080 by 1920 screen, at (540, 960), and the button 400
    // above that. Screen y grows upwards, so the tap lands at 1360.
    EXPECT_FLOAT_EQ(r.point.x, 540);
    EXPECT_FLOAT_EQ(r.point.y, 960 + 400);
    // TapButton only queues the touch. The click comes while the frames below play it, after which
    // the script is idle again.
    EXPECT_FALSE(engine::ScriptedInput::Get().idle());
    Frames(3);
    EXPECT_TRUE(engine::ScriptedInput::Get().idle());
    EXPECT_EQ(*clicks, 1);
}

// The sheet spans 600 around -300, so from -600 to 0, and Btn_Under spans -475 to -325, wholly
// beneath it. The sheet comes later among the children and so lies on top.
TEST_F(TapButtonTest, FailsNamingThePathAndQueuesNothing) {
    struct Case {
        const char* path;
        const char* says;
    } cases[] = {
        {"Bg/Btn_Missing", "Bg/Btn_Missing is in no open window (open: UITapWindow"},
        {"Bg/Btn_Hidden", "Bg/Btn_Hidden is not active"},
        {"Bg/Label", "Bg/Label is not raycastable"},
        {"Bg/Btn_Under", "Bg/Btn_Under is covered by "},
    };
    int* under = Clicks("Bg/Btn_Under");
    for (const Case& c : cases) {
        TapResult r = TapButton(c.path);
        EXPECT_FALSE(r) << c.path;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        EXPECT_TRUE(engine::ScriptedInput::Get().idle()) << c.path;
    }
    EXPECT_NE(TapButton("Bg/Btn_Under").error.find("Bg/Sheet"), std::string::npos) << "names what covers it";
    // Frames are run after the refusals so that a touch queued by mistake would have time to reach
    // the button.
    Frames(3);
    EXPECT_EQ(*under, 0);
}

TEST_F(TapButtonTest, TheTouchCoverOfAnOpeningWindowCoversEveryControl) {
    // The cover lies outside the window, so this shows that the check for what is on top looks
    // beyond the window's own controls.
    game::UIManager::instance->set_DisableUITouch(true);
    TapResult r = TapButton("Bg/Btn_Close");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("is covered by "), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("CoverCanvas/CoverTouch"), std::string::npos) << r.error;
    game::UIManager::instance->set_DisableUITouch(false);
    // This tap is queued but no frame plays it; TearDown clears it.
    EXPECT_TRUE(TapButton("Bg/Btn_Close")) << "tappable once the cover is released";
}

TEST_F(TapButtonTest, TheBotPressesThroughTheSamePathOneTapAtATime) {
    int* clicks = Clicks("Bg/Btn_Close");
    AutoplayBot* bot = AutoplayBot::Create(1, stderr);
    EXPECT_TRUE(bot->Press("Bg/Btn_Close"));
    // No frame has run since the first press, so its touch is still queued. The second press is
    // refused, not queued behind it, and the count below is one.
    EXPECT_FALSE(bot->Press("Bg/Btn_Close")) << "the first tap is still under way";
    Frames(3);
    EXPECT_EQ(*clicks, 1);
    EXPECT_FALSE(bot->Press("Bg/Btn_Missing"));
    Frames(2);
    EXPECT_EQ(*clicks, 1);
}

}  // namespace
}  // namespace gridpark
