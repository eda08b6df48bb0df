// tests/game/framework/UITransitionsTest.cpp
// The window transitions through the window manager: each plays its open and close phases
// into the window's hooks and lifts the touch cover at the end of the opening; a transition
// whose animation is missing, or whose clip lacks its end event, opens or closes at once.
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
#include "game/framework/FrameworkMain.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/framework/UIManager.h"

namespace game {

/// The animation hooks of the last window opened; kept outside it, which is destroyed when
/// its close animation ends.
struct HookCounts {
    int openStarts = 0, openEnds = 0, closeStarts = 0, closeEnds = 0;
};

/// A window that counts its animation hooks.
class UITransitionTestWindow : public UIAnimationRoot {
    GP_OBJECT(UITransitionTestWindow, UIAnimationRoot)
public:
    // Static, so the window types made by the macro below all share this one object: it holds the
    // counts of whichever window is running, and Open must reset it before each use.
    static inline HookCounts counts;
    void OnOpenAnimation() override { ++counts.openStarts; }
    void OnOpenAnimationEnd() override {
        ++counts.openEnds;
        // Counts first, then hands the call on, so the normal end-of-opening handling of the base
        // class still runs.
        UIAnimationRoot::OnOpenAnimationEnd();
    }
    void OnCloseAnimation() override { ++counts.closeStarts; }
    void OnCloseAnimationEnd() override {
        ++counts.closeEnds;
        UIAnimationRoot::OnCloseAnimationEnd();
    }
};
GP_REGISTER(UITransitionTestWindow, "UITransitionTestWindow", "Tests.UITransitionTestWindow") {}

// One window type per template: a window's template is found by its type name.
#define GP_TRANSITION_WINDOW(Name)                                   \
    class Name : public UITransitionTestWindow {                     \
        GP_OBJECT(Name, UITransitionTestWindow)                      \
    };                                                               \
    GP_REGISTER(Name, #Name, "Tests." #Name) {}
// Each name has to match a Window(...) call in SetUp, which writes the template file for that
// type. A type without its file would have no template to open.
GP_TRANSITION_WINDOW(UIAnimatorWindow)
GP_TRANSITION_WINDOW(UIAnimatorNoEndWindow)
GP_TRANSITION_WINDOW(UIAnimatorMissingWindow)
GP_TRANSITION_WINDOW(UISignleWindow)
GP_TRANSITION_WINDOW(UISignleMissingWindow)
GP_TRANSITION_WINDOW(UILerpMissingWindow)
#undef GP_TRANSITION_WINDOW

namespace {

namespace fs = std::filesystem;

/// A clip of 0.2 s with the given events at its start and end.
std::string Clip(const std::string& name, const std::string& startEvent, const std::string& endEvent) {
    // An empty event name leaves that event out, and the comma is written only when both are
    // present, so the JSON stays valid. For example, Clip("Open", "OnOpenStart", "") gives one
    // event at time 0, and two empty names give an empty list.
    std::string events;
    if (!startEvent.empty()) events += R"({"time": 0, "functionName": ")" + startEvent + R"("})";
    if (!endEvent.empty()) events += std::string(events.empty() ? "" : ", ") + R"({"time": 0.2, "functionName": ")" + endEvent + R"("})";
    return R"({"name": ")" + name + R"(", "length": 0.2, "events": [)" + events + "]}";
}

// Returns two components joined by a comma and without brackets, because Window pastes the text
// into an existing component array. An empty openEnd produces an Open clip that has its start
// event but no end event; the Close clip always has both.
std::string AnimatorWith(const std::string& openEnd) {
    return R"({"$type": "Animator", "defaultState": "Idle", "states": [{"name": "Idle", "clip": null},
              {"name": "Open", "clip": )" +
           Clip("Open", "OnOpenStart", openEnd) + R"(}, {"name": "Close", "clip": )" +
           Clip("Close", "OnCloseStart", "OnCloseEnd") + R"(}]},
            {"$type": "UITween_Animator", "animator": {"ref": ""}})";
}

// One animation serves both phases here. Its 0.2 s equals the length of the clips, so the tests
// can use the same frame counts for both kinds of transition.
const char* kSignle = R"({"$type": "VxLerpAnimation", "autoPlay": false, "time": 0.2},
                        {"$type": "UITweenRes_LerpSignle", "tween": {"ref": ""}})";

struct UITransitionsTest : ::testing::Test {
    // As the first member it is built before the runtime and destroyed after it.
    engine::CapturingLogSink log;
    // The process id keeps test processes that run at the same time from deleting each other's
    // files.
    fs::path content = fs::temp_directory_path() / ("gp_transitions_content-" + std::to_string(::getpid()));
    // Read while the fixture is constructed, before SetUp redirects the path, so TearDown can put
    // the old value back.
    fs::path savedContent = engine::Application::contentPath;
    std::unique_ptr<engine::Runtime> rt;
    double real = 0;

    void SetUp() override {
        fs::remove_all(content);
        fs::create_directories(content / "UI");
        Window("UIAnimatorWindow", AnimatorWith("OnOpenEnd"));
        Window("UIAnimatorNoEndWindow", AnimatorWith(""));
        Window("UIAnimatorMissingWindow", R"({"$type": "UITween_Animator"})");
        Window("UISignleWindow", kSignle);
        Window("UISignleMissingWindow", R"({"$type": "UITweenRes_LerpSignle"})");
        Window("UILerpMissingWindow", R"({"$type": "UITween_Lerp"})");
        // Set before the runtime and FrameworkMain are created, so that whatever they load through
        // this path comes from the temporary directory.
        engine::Application::contentPath = content;
        rt = std::make_unique<engine::Runtime>();
        engine::GameObject::Create("Framework")->AddComponent<FrameworkMain>();
    }
    void TearDown() override {
        // The runtime goes first, while the content path and the directory it worked with are
        // still in place.
        rt.reset();
        engine::Application::contentPath = savedContent;
        fs::remove_all(content);
    }
    // Writes UI/<name>.json. The name serves as file name, object name and component type at once,
    // and the transition text may hold one component or several. The temporary stream is closed at
    // the end of the statement, so the file is complete on return.
    void Window(const std::string& name, const std::string& transition) {
        std::ofstream(content / "UI" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "components": [{"$type": "RectTransform"}, {"$type": ")" << name
            << R"(", "uIAnimationRes": {"ref": ""}}, )" << transition << "]}";
    }
    // With steps of 0.02 s, a 0.2 s animation lasts about 10 frames. The running total is raised
    // first, so Step receives the time at the end of the frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(0.02f, real += 0.02);
    }
    UIManager& ui() { return *UIManager::instance; }
    // A reference to the shared counts, not a copy: after Open assigns fresh zeros, the tests read
    // the new values through it.
    const HookCounts& hooks = UITransitionTestWindow::counts;
    /// Requests the window and runs the frames until it is open.
    template <class T>
    T* Open() {
        T* window = nullptr;
        // Must come before the request: a transition without an animation runs its opening hooks
        // before Open returns, and a later reset would wipe them out.
        UITransitionTestWindow::counts = {};
        ui().OpenUI<T>({}, true, [&](UIRoot* w) { window = dynamic_cast<T*>(w); });
        // Stops as soon as the callback has delivered the window, so that little of the animation
        // has played when the test takes over. No frame runs if the window is there at once.
        for (int i = 0; i < 10 && !window; ++i) Frames(1);
        // ASSERT macros need a function that returns void, so this only records the failure, and
        // each test checks the pointer again before using it.
        EXPECT_NE(window, nullptr) << T::StaticType().name;
        return window;
    }
};

TEST_F(UITransitionsTest, AnimatorPlaysThePhasesAndLiftsTheCoverAtTheOpenEnd) {
    auto* window = Open<UIAnimatorWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(ui().DisableUITouch());
    // 5 frames are 0.1 s, half of the clip: the start event has fired and the end event at 0.2 s
    // has not.
    Frames(5);
    EXPECT_EQ(hooks.openStarts, 1);
    EXPECT_EQ(hooks.openEnds, 0);
    EXPECT_TRUE(ui().DisableUITouch()) << "the cover stays while the window opens";
    // Another 10 frames bring the total to 0.3 s, past the end event.
    Frames(10);
    EXPECT_EQ(hooks.openEnds, 1);
    EXPECT_FALSE(ui().DisableUITouch());

    // Taken before closing, because the window pointer must not be used once the object is gone;
    // the reference turns false instead.
    engine::Ref<engine::GameObject> object(window->gameObject());
    window->Close();
    Frames(15);
    EXPECT_EQ(hooks.closeStarts, 1);
    EXPECT_EQ(hooks.closeEnds, 1);
    Frames(1);
    EXPECT_FALSE(object) << "the close end removes the window";
}

TEST_F(UITransitionsTest, SingleLerpOpensForwardAndClosesBackward) {
    auto* window = Open<UISignleWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(ui().DisableUITouch());
    Frames(15);
    EXPECT_EQ(hooks.openStarts, 1);
    EXPECT_EQ(hooks.openEnds, 1);
    EXPECT_FALSE(ui().DisableUITouch());
    // The forward pass must not touch the close hooks, although the same animation will play the
    // close later.
    EXPECT_EQ(hooks.closeStarts, 0);

    engine::Ref<engine::GameObject> object(window->gameObject());
    window->Close();
    Frames(15);
    EXPECT_EQ(hooks.closeStarts, 1);
    EXPECT_EQ(hooks.closeEnds, 1);
    EXPECT_EQ(hooks.openEnds, 1) << "the backward pass is a close, not a second opening";
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(UITransitionsTest, AMissingAnimationOpensAndClosesAtOnce) {
    // A generic lambda, because each Open returns a different window type. A failed ASSERT leaves
    // only the lambda, so the remaining windows are still checked.
    auto check = [&](auto* window) {
        ASSERT_TRUE(window);
        // Copied now, since the messages after Close still need the name when the window no longer
        // exists.
        const std::string name(window->GetType().name);
        EXPECT_FALSE(ui().DisableUITouch()) << name << ": the cover goes at once";
        EXPECT_EQ(hooks.openStarts, 1) << name;
        EXPECT_EQ(hooks.openEnds, 1) << name;
        EXPECT_TRUE(log.Contains("No Tween Find")) << name;
        engine::Ref<engine::GameObject> object(window->gameObject());
        window->Close();
        // No frame runs between Close and these checks, so both close hooks must have been called
        // inside Close itself. The object's removal is checked one frame later.
        EXPECT_EQ(hooks.closeStarts, 1) << name;
        EXPECT_EQ(hooks.closeEnds, 1) << name;
        Frames(1);
        EXPECT_FALSE(object) << name;
        // Without this, the message logged for one window would satisfy the check for the next.
        log.Clear();
    };
    check(Open<UIAnimatorMissingWindow>());
    check(Open<UISignleMissingWindow>());
    check(Open<UILerpMissingWindow>());
}

TEST_F(UITransitionsTest, AnOpenClipWithoutItsEndEventStillLiftsTheCover) {
    auto* window = Open<UIAnimatorNoEndWindow>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(ui().DisableUITouch());
    EXPECT_EQ(hooks.openEnds, 1);
    EXPECT_TRUE(log.Contains("has no OnOpenEnd event"));
    // 0.3 s runs past the end of the clip and shows that the end hook, already called at the
    // start, is not called a second time.
    Frames(15);
    EXPECT_EQ(hooks.openEnds, 1);
    EXPECT_FALSE(ui().DisableUITouch());
}

}  // namespace
}  // namespace game
