// tests/game/foundation/TouchAndToggleTest.cpp
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FieldContext.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/foundation/AnimationCurveManager.h"
#include "game/foundation/ObjectToggle.h"
#include "game/foundation/ScreenShoter.h"
#include "game/foundation/SingleSceneObjectsToggle.h"
#include "game/foundation/VxInputManager.h"
#include "game/foundation/VxTouchHelper.h"

namespace game {
namespace {

using engine::Vector3;

// Collects the positions the touch events deliver, so a test can count and compare them. Handlers
// are bound to its address, so it has to stay in place for as long as the helper may still raise
// events.
struct Recorder {
    std::vector<Vector3> downs, ups, moves;
    void Down(Vector3 p) { downs.push_back(p); }
    void Up(Vector3 p) { ups.push_back(p); }
    void Move(Vector3 p, Vector3) { moves.push_back(p); }
};

struct TouchAndToggleTest : ::testing::Test {
    engine::Runtime rt;
    double real = 0;
    // The sum is updated before Step receives it, so the first frame of a new fixture runs at real
    // time 0.02, not 0, and later calls carry on from there.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) rt.Step(dt, real += dt);
    }
    // Each handler is an object and method pair. Removing one takes the same pair again.
    VxTouchHelper* MakeTouch(Recorder& r) {
        auto* touch = engine::GameObject::Create("Touch")->AddComponent<VxTouchHelper>();
        touch->OnTouchDown.Add({&r, &Recorder::Down});
        touch->OnTouchUp.Add({&r, &Recorder::Up});
        touch->OnTouchMove.Add({&r, &Recorder::Move});
        return touch;
    }
};

TEST_F(TouchAndToggleTest, TwoFingersHandTrackingBackToTheFirst) {
    Recorder r;
    VxTouchHelper* touch = MakeTouch(r);
    EXPECT_EQ(VxTouchHelper::I.get(), touch);
    // Input and Press receive the same positions, so the values expected after the hand-over hold
    // whichever of the two the helper reads them from.
    engine::Input::FeedTouch(1, engine::TouchPhase::Began, {10, 20});
    engine::Input::FeedTouch(2, engine::TouchPhase::Began, {50, 60});
    touch->Press(1, {10, 20, 0});
    touch->Press(2, {50, 60, 0});
    // The newest press takes over tracking although finger 1 is still down, and both presses raise
    // a touch-down.
    EXPECT_EQ(touch->TouchId, 2);
    ASSERT_EQ(r.downs.size(), 2u);

    touch->Drag(1, {11, 21, 0}, {1, 1, 0});  // not the tracked finger
    EXPECT_TRUE(r.moves.empty());

    touch->Release(2, {50, 60, 0});  // the first finger takes over, no touch-up
    EXPECT_EQ(touch->TouchId, 1);
    EXPECT_TRUE(r.ups.empty());
    EXPECT_TRUE(touch->IsTouch());
    EXPECT_EQ(touch->Position(), (Vector3{10, 20, 0}));
    // The touch-down position changes hands too: it becomes finger 1's {10, 20} and does not stay
    // at finger 2's {50, 60}.
    EXPECT_EQ(touch->TouchDownPosition(), (Vector3{10, 20, 0}));

    touch->Release(1, {12, 22, 0});
    ASSERT_EQ(r.ups.size(), 1u);
    // Touch-up carries the position given to Release, {12, 22}, not the one where the finger went
    // down. With no finger left, TouchId is -1.
    EXPECT_EQ(r.ups[0], (Vector3{12, 22, 0}));
    EXPECT_EQ(touch->TouchId, -1);
    EXPECT_FALSE(touch->IsTouch());
    // Input is shared by all tests and both fed touches are still in their Began phase, so they
    // are cleared here.
    engine::Input::Reset();
}

TEST_F(TouchAndToggleTest, SwitchedOffCatcherRefusesPressesButEndsTheTrackedTouch) {
    Recorder r;
    VxTouchHelper* touch = MakeTouch(r);
    touch->Press(0, {1, 1, 0});
    touch->set_IsAcitve(false);
    touch->Press(3, {5, 5, 0});
    EXPECT_EQ(r.downs.size(), 1u);
    // The refused press raises no touch-down, yet its id is still listed beside the tracked one.
    EXPECT_EQ(touch->TouchIds(), (std::vector<int>{0, 3}));
    touch->Release(3, {5, 5, 0});  // not tracked: ignored
    EXPECT_TRUE(r.ups.empty());
    // Finger 0 was pressed before the switch-off and is still tracked, so its release raises
    // touch-up even though the catcher is off.
    touch->Release(0, {2, 2, 0});
    EXPECT_EQ(r.ups.size(), 1u);

    // Multi-touch off refuses a second press while one is tracked.
    touch->set_IsAcitve(true);
    touch->isMutiTouch = false;
    // Nothing is tracked at this point, so finger 4 is accepted and the count goes from 1 to 2.
    // Finger 5 then finds 4 tracked and is refused, which leaves it at 2.
    touch->Press(4, {1, 1, 0});
    touch->Press(5, {9, 9, 0});
    EXPECT_EQ(touch->TouchId, 4);
    EXPECT_EQ(r.downs.size(), 2u);

    // A handler removed is no longer called; removing an unknown one does nothing.
    Recorder other;
    touch->OnTouchDown.Remove({&other, &Recorder::Down});
    touch->OnTouchDown.Remove({&r, &Recorder::Down});
    // Finger 4 is still tracked. With multi-touch off, press 6 would be refused anyway and an
    // unchanged count would say nothing about the removed handler.
    touch->isMutiTouch = true;
    touch->Press(6, {0, 0, 0});
    EXPECT_EQ(r.downs.size(), 2u);
}

TEST_F(TouchAndToggleTest, GroupToggleTakesTheMajorityAndDrivesItsChildren) {
    struct Case {
        std::vector<bool> children;
        bool expected;
    };
    // count >= size / 2 in integer division: 1 of 3 and 0 of 1 are enough, 1 of 4 is not.
    for (const Case& c : {Case{{true, false, false}, true}, Case{{false}, true}, Case{{}, true},
                          Case{{false, false, true, false}, false}}) {
        engine::GameObject* go = engine::GameObject::Create("Group");
        // The object is inactive while the component is added, which puts off its wake-up until
        // the children are in the list. Woken earlier, the group would count an empty list.
        go->SetActive(false);
        auto* group = go->AddComponent<GroupToggle>();
        std::vector<ObjectToggle*> kids;
        for (bool on : c.children) {
            auto* kid = engine::GameObject::Create("Kid")->AddComponent<ObjectToggle>();
            kid->_active = on;
            kids.push_back(kid);
            group->objectToggles.emplace_back(kid);
        }
        go->SetActive(true);  // wakes: CheckActive
        EXPECT_EQ(group->isActive(), c.expected);
        // The group's result is written back to the children: from {true, false, false} the two
        // that were off are switched on as well.
        for (ObjectToggle* kid : kids) EXPECT_EQ(kid->isActive(), c.expected);
        group->Toggle();
        for (ObjectToggle* kid : kids) EXPECT_EQ(kid->isActive(), !c.expected);
    }
}

TEST_F(TouchAndToggleTest, SceneObjectTogglesFollowIsActive) {
    engine::GameObject* on = engine::GameObject::Create("On");
    engine::GameObject* off = engine::GameObject::Create("Off");
    engine::GameObject* host = engine::GameObject::Create("Host");
    host->SetActive(false);
    auto* toggle = host->AddComponent<SceneObjectsToggle>();
    toggle->activeObj.emplace_back(on);
    toggle->otherObj.emplace_back(off);
    host->SetActive(true);
    EXPECT_TRUE(toggle->isActive());  // from the first active object
    // Off was created active, so waking does more than read the state: it also applies it to the
    // opposite list.
    EXPECT_FALSE(off->activeSelf());
    toggle->set_isActive(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    engine::GameObject* graphicHost = engine::GameObject::Create("Graphics");
    graphicHost->SetActive(false);
    auto* image = engine::GameObject::Create("Img")->AddComponent<engine::Image>();
    auto* graphics = graphicHost->AddComponent<GraphicObjectToggle>();
    graphics->graphicObjects.emplace_back(image);
    // Alpha 0.5 does not count as on, which makes it 0 of 1. That still passes the majority rule,
    // so waking lifts the alpha to 1.
    image->set_color({1, 1, 1, 0.5f});
    graphicHost->SetActive(true);
    EXPECT_TRUE(graphics->isActive());  // 0 of 1 reaches 1 / 2 = 0
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    graphics->set_isActive(false);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(TouchAndToggleTest, ATemplateSetsTheGraphicToggleAlphaRange) {
    // Flag starts inactive so that its fields can be checked before it wakes. The colour's last
    // two digits, CC, are 204 / 255 = 0.8, equal to the right end of alphaRange.
    auto j = nlohmann::json::parse(R"({"name": "Flag", "active": false, "components": [
        {"$type": "GraphicObjectToggle", "graphicObjects": [{"ref": "Img"}],
         "alphaRange": {"left": 0.2, "right": 0.8}}],
      "children": [{"name": "Img", "components": [{"$type": "RectTransform"},
                                                   {"$type": "Image", "color": "#FFFFFFCC"}]}]})");
    engine::FieldReadContext ctx("Game/Flag.json");
    engine::GameObject* flag = engine::ObjectTree::Build(j, nullptr, ctx);
    ASSERT_TRUE(flag);
    // The streamed part is evaluated only when the check fails, so Errors()[0] is not read from an
    // empty list.
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors()[0];
    auto* toggle = flag->GetComponent<GraphicObjectToggle>();
    EXPECT_FLOAT_EQ(toggle->alphaRange.left, 0.2f);
    EXPECT_FLOAT_EQ(toggle->alphaRange.right, 0.8f);
    flag->SetActive(true);
    auto* image = flag->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    EXPECT_TRUE(toggle->isActive()) << "0.8 is the right end of the range";
    toggle->set_isActive(false);
    // Off means the left end of the range, so the image stays faintly visible instead of going to
    // 0.
    EXPECT_FLOAT_EQ(image->color().a, 0.2f);
}

TEST_F(TouchAndToggleTest, SingleToggleShowsOneEntryByIndex) {
    engine::GameObject* host = engine::GameObject::Create("Host");
    host->SetActive(false);
    auto* single = host->AddComponent<SingleSceneObjectsToggle>();
    std::vector<engine::GameObject*> entries;
    for (int i = 0; i < 3; ++i) {
        entries.push_back(engine::GameObject::Create("E"));
        single->toggles.emplace_back(entries.back());
    }
    host->SetActive(true);  // every entry to DefaultStatus (false)
    for (auto* e : entries) EXPECT_FALSE(e->activeSelf());
    single->set_Id(1);
    EXPECT_TRUE(entries[1]->activeSelf());
    // There are only three entries, so 5 matches none. The id is stored all the same, and the next
    // change has to cope with an old id that has no entry.
    single->set_Id(5);  // the old one off, nothing on
    for (auto* e : entries) EXPECT_FALSE(e->activeSelf());
    EXPECT_EQ(single->Id(), 5);
    single->set_Id(2);
    // Setting the same id again must leave its entry on. Switching the new one on first and the
    // old one off afterwards would hide it.
    single->set_Id(2);
    EXPECT_TRUE(entries[2]->activeSelf());
}

TEST_F(TouchAndToggleTest, AnimationCurveManagerKeepsTheFirst) {
    auto* first = engine::GameObject::Create("Curves")->AddComponent<AnimationCurveManager>();
    // Held through a Ref because this object is about to be destroyed: the Ref then tests false,
    // where a plain pointer would dangle.
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("Curves2"));
    second->AddComponent<AnimationCurveManager>();
    Frames(1);
    EXPECT_EQ(AnimationCurveManager::I.get(), first);
    EXPECT_FALSE(second);
}

TEST_F(TouchAndToggleTest, HeldButtonCountsOnceAsAPressAfterReactivation) {
    VxInputManager* input = VxInputManager::Init();
    input->DeActive();
    engine::Input::FeedMouseButton(0, true, {5, 5});
    Frames(1);
    EXPECT_FALSE(input->GetMouseButton(0));
    Frames(1);  // still held, no longer "down" this frame
    input->Active();
    // No frame runs between these two queries, so it is the first query that uses up the press.
    // The button went down while the manager was inactive and is reported once, late.
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_FALSE(input->GetMouseButtonDown(0));
    engine::Input::FeedMouseButton(0, false, {5, 5});
    engine::Input::Reset();
    // The instance is static and outlives the fixture, so it is dropped here for the next test to
    // start without it.
    VxInputManager::I.reset();
}

TEST_F(TouchAndToggleTest, ScreenShotsStayInTheirFolder) {
    engine::CapturingLogSink log;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    // Removing the folder first clears what an earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("gp_screenshot_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Has to be set before Init, which creates the ScreenShot folder below this path.
    engine::Application::persistentDataPath = dir / "data";
    ScreenShoter* shooter = ScreenShoter::Create();
    shooter->Init();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "ScreenShot"));
    EXPECT_EQ(shooter->GetPath(7), (dir / "data" / "ScreenShot").string() + "/L_0007.png");

    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    ScreenShotPicture pic = shooter->CaptureCamera(camera, {0, 0, 8, 4}, 16, 16, "shot");
    // The picture takes its size from the 8 by 4 rectangle, not from the 16 by 16 passed after it.
    EXPECT_EQ(pic.width, 8);
    EXPECT_EQ(pic.height, 4);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "ScreenShot" / "shot.png"));

    // These names step to the parent folder, into a subfolder, are the parent itself, or hold a
    // backslash.
    for (const char* bad : {"../escape", "a/b", "..", "x\\y"}) {
        shooter->CaptureCamera(camera, {0, 0, 8, 4}, 16, 16, bad);
        EXPECT_FALSE(ScreenShoter::IsSafeName(bad)) << bad;
    }
    // Each path is where the file would land if the name were simply joined to the folder:
    // ScreenShot/../escape.png is data/escape.png, and \"..\" plus \".png\" gives \"...png\".
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "ScreenShot" / "a" / "b.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "ScreenShot" / "...png"));
    ScreenShoter::I.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
