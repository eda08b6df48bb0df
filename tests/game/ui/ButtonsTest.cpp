// tests/game/ui/ButtonsTest.cpp
// Buttons, the switch, tabs and the slider, pressed through the event system as a finger
// presses them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/VxLerpRectTransform.h"
#include "game/framework/AudioManager.h"
#include "game/framework/AudioNode.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VibrationController.h"
#include "game/ui/UITabButtonSelects.h"
#include "game/ui/UITabView.h"
#include "game/ui/VxBaseButton.h"
#include "game/ui/VxSwitchButton.h"
#include "game/ui/VxUISlider.h"
#include "sdk/haptics/HapticFeedback.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

::testing::AssertionResult Near(const Color& a, const Color& b, float eps = 1e-4f) {
    // Each channel is compared on its own, so one that is off cannot be hidden by the others. On
    // failure both colours are printed.
    if (std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps &&
        std::abs(a.a - b.a) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") != ("
                                         << b.r << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

/// A 1080 × 1920 screen with one canvas; controls are placed on it by their centre.
class ButtonsTest : public ::testing::Test {
protected:
    // The setup is done in the constructor, so the constructors and tests of derived fixtures find
    // a running runtime and a canvas.
    ButtonsTest() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Input::Reset();
        engine::ScriptedInput::Get().Clear();
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        canvas = go->AddComponent<engine::Canvas>();
        scaler = go->AddComponent<engine::CanvasScaler>();
        // At constant pixel size and a scale factor of 1 one canvas unit is one pixel, so a
        // control can be placed and tapped with the same numbers.
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        // One frame lays the canvas out before a control is put on it.
        Frames(1);
    }
    ~ButtonsTest() override {
        engine::ScriptedInput::Get().Clear();
        engine::Input::Reset();
    }
    void Frames(int n) {
        // Real time moves on by the same sixtieth as the frame time, so waits counted by either
        // clock agree.
        for (int i = 0; i < n; ++i) rt.Step(1.0f / 60, real += 1.0 / 60);
    }
    /// A 200 × 100 image at a screen point (the canvas at scale 1).
    engine::GameObject* Box(const char* name, Vector2 at, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        // The anchor is the parent's lower left corner and the pivot the middle, so the point is a
        // screen point when the parent is the canvas. Under a smaller parent it counts from that
        // parent's corner: (300, 300) in a 200 × 100 box centred at (300, 300) lands at (500,
        // 550).
        rt->Set({0, 0}, {0, 0}, at, {200, 100}, {0.5f, 0.5f});
        go->AddComponent<engine::Image>();
        return go;
    }
    template <class B>
    B* MakeButton(const char* name, Vector2 at) {
        engine::GameObject* go = Box(name, at);
        return go->AddComponent<B>();
    }
    void Tap(Vector2 at) {
        engine::ScriptedInput::Get().Tap(at);
        // Three frames cover the press, the release and what follows from the click.
        Frames(3);
    }

    // Declared before the runtime, so it is created first and destroyed last and catches what the
    // runtime logs from start to end.
    engine::CapturingLogSink log;
    engine::Runtime rt;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    double real = 0;
};

TEST_F(ButtonsTest, MultiGraphicButtonTintsEachGraphicByItsOwnColourAtOnce) {
    engine::GameObject* go = Box("Btn", {300, 300});
    auto* icon = Box("Icon", {300, 300}, go->transform())->GetComponent<engine::Image>();
    auto* label = Box("Label", {300, 300}, go->transform())->GetComponent<engine::Image>();
    // The children do not take presses, so a press at the button's place belongs to the button's
    // own image.
    icon->raycastTarget = label->raycastTarget = false;
    icon->set_color({1, 0.5f, 0.5f, 1});
    label->set_color({1, 1, 1, 0.5f});
    // Made as a template makes it: the fields first, then it wakes.
    go->SetActive(false);
    auto* button = go->AddComponent<VxBaseButton>();
    // The extra graphics are given before the button wakes, so it starts out with them and with
    // their own colours.
    button->graphics = {icon, label};
    button->colors.pressedColor = {0.8f, 0.8f, 0.8f, 1};
    button->colors.colorMultiplier = 2;  // not applied to the extra graphics
    button->colors.fadeDuration = 5;     // nor is the fade
    go->SetActive(true);
    EXPECT_TRUE(Near(icon->color(), {1, 0.5f, 0.5f, 1})) << "normal white leaves the colours";

    // Pressed and held, without a release, so the state can be checked in between.
    engine::ScriptedInput::Get().Press({300, 300});
    Frames(1);
    ASSERT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    // The tint multiplies the icon's own colour: 1 × 0.8 = 0.8 and 0.5 × 0.8 = 0.4. After one
    // frame it is complete, although the fade is set to 5 seconds and the multiplier to 2.
    EXPECT_TRUE(Near(icon->color(), {0.8f, 0.4f, 0.4f, 1}));
    EXPECT_TRUE(Near(label->color(), {0.8f, 0.8f, 0.8f, 0.5f}));
    engine::ScriptedInput::Get().Release({300, 300});
    Frames(2);
    // Worked out from the icon's own colour and not from the pressed one: green is 0.5 × 0.96 =
    // 0.48, where tints piling up would give 0.4 × 0.96 = 0.384.
    EXPECT_TRUE(Near(icon->color(), Color(0.96f, 0.96f, 0.96f, 1) * Color(1, 0.5f, 0.5f, 1)))
        << "selected after the click";

    button->set_interactable(false);
    // No frame has run since the button was disabled, so the tint is applied at once. Alpha is
    // multiplied as well: 0.5 × 0.5 = 0.25.
    EXPECT_TRUE(Near(label->color(), Color(0.78f, 0.78f, 0.78f, 0.5f) * Color(1, 1, 1, 0.5f)));
}

/// Counts the hooks of the base button.
class CountingButton : public VxBaseButton {
public:
    // Counts calls rather than keeping flags, so a hook that runs twice for one change is noticed.
    int pressed = 0, disabled = 0;

protected:
    void OnPressed() override { ++pressed; }
    void OnDisabled() override { ++disabled; }
};

TEST_F(ButtonsTest, PressedAndDisabledHooksRunOnlyInColourTintMode) {
    for (auto mode : {engine::Selectable::Transition::ColorTint, engine::Selectable::Transition::None,
                      engine::Selectable::Transition::SpriteSwap}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto* button = MakeButton<CountingButton>("Btn", {300, 300});
        // The mode is set before the first press, so the tap and the disabling below both run
        // under it.
        button->transition = mode;
        const bool tint = mode == engine::Selectable::Transition::ColorTint;
        Tap({300, 300});
        EXPECT_EQ(button->pressed, tint ? 1 : 0);
        button->set_interactable(false);
        EXPECT_EQ(button->disabled, tint ? 1 : 0);
        // The next mode's button stands at the same point. The old one is destroyed and a frame
        // run, so it cannot take the next tap.
        engine::Destroy(button->gameObject());
        Frames(1);
    }
}

class GameButtonTest : public ButtonsTest {
protected:
    // The base constructor has already made the runtime. The manager is published and initialised
    // before the sound helper is added, so it is there for a helper that looks for it.
    GameButtonTest() {
        audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        AudioManager::instance = audio;
        audio->Init();
        engine::GameObject::Create("SoundHelper")->AddComponent<SoundHelper>();
        engine::GameObject::Create("Vibration")->AddComponent<VibrationController>();
        // The list of pulses is static and would carry over from an earlier test.
        sdk::HapticFeedback::ClearPulses();
    }
    // Runs before the base's members are destroyed, so the static reference is let go while the
    // runtime still exists.
    ~GameButtonTest() override { AudioManager::instance.reset(); }
    /// Sounds started since the test began, by clip.
    int Playing() const { return static_cast<int>(audio->usingNodes().size()); }
    AudioManager* audio = nullptr;
};

TEST_F(GameButtonTest, EachPressPlaysItsSoundOnceAndOneLightPulse) {
    auto* button = MakeButton<VxGameButton>("Btn", {300, 300});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    // Playing counts the sound nodes in use, so this also relies on the press sound still playing
    // after the tap's three frames. A sound on the press and another on the click would give 2.
    EXPECT_EQ(Playing(), 1) << "the press sound, once";
    ASSERT_EQ(sdk::HapticFeedback::pulses().size(), 1u);
    EXPECT_EQ(sdk::HapticFeedback::pulses()[0].pattern, sdk::HapticFeedback::Pattern::LightImpact);
    Frames(30);  // past the pulse spacing
    Tap({300, 300});
    EXPECT_EQ(sdk::HapticFeedback::pulses().size(), 2u);

    auto* quiet = MakeButton<VxGameButton>("Quiet", {700, 300});
    quiet->isVibrate = false;
    // Half a second passes first, so a missing pulse is due to isVibrate and not to the spacing
    // between pulses.
    Frames(30);
    Tap({700, 300});
    EXPECT_EQ(sdk::HapticFeedback::pulses().size(), 2u) << "no pulse with isVibrate off";
}

/// Records the values handed to it.
class RecordingLerp : public VxLerpBase {
public:
    // Kept in order, so back() is the value the button set last.
    std::vector<float> values;

protected:
    void _Lerp(float value, bool) override { values.push_back(value); }
};

TEST_F(ButtonsTest, TweenButtonDrivesItsLerpToOneWhileDisabledAndToZeroOtherwise) {
    engine::GameObject* go = Box("Btn", {300, 300});
    auto* lerp = go->AddComponent<RecordingLerp>();
    int fired = 0;
    VxLerpEvent e;
    // Placed at the end of the path, so it fires when the lerp is driven to 1, which happens when
    // the button is disabled.
    e.progress = 1;
    e.mEvent.AddListener([&] { ++fired; });
    lerp->eventData.push_back(e);
    // The button is added while its object is inactive, so the tween is assigned before it wakes
    // and sets the lerp for the first time.
    go->SetActive(false);
    auto* button = go->AddComponent<VxTweenButton>();
    button->tween = lerp;
    go->SetActive(true);
    // Waking an enabled button already drives the lerp to 0, without any change of state.
    EXPECT_EQ(lerp->values.back(), 0);
    button->set_interactable(false);
    EXPECT_EQ(lerp->values.back(), 1);
    EXPECT_EQ(fired, 1) << "its events fire";
    button->set_interactable(true);
    EXPECT_EQ(lerp->values.back(), 0);
    // The button's own image keeps the white it started with through both changes, as the lerp
    // takes the place of the colour tint.
    EXPECT_TRUE(Near(go->GetComponent<engine::Image>()->color(), Color::White())) << "no tint";
}

TEST_F(ButtonsTest, SwitchSetInCodeRaisesNothingAndAClickCallsBackOnceWithTheNewState) {
    // All three boxes share one point. The two buttons are children of the canvas and not of this
    // root, so switching the root off leaves them active, and a tap lands on whichever of them is
    // shown.
    engine::GameObject* root = Box("Switch", {540, 960});
    auto* on = MakeButton<engine::Button>("On", {540, 960});
    auto* off = MakeButton<engine::Button>("Off", {540, 960});
    // Keeps the switch asleep until both buttons and the callback are assigned.
    root->SetActive(false);
    auto* sw = root->AddComponent<VxSwitchButton>();
    sw->buttonOn = on;
    sw->buttonOff = off;
    std::vector<bool> calls;
    sw->callback = [&](bool v) { calls.push_back(v); };
    root->SetActive(true);

    // Setting the state shows the matching button at once but stays silent, so code that restores
    // a saved state does not set off the callback.
    sw->set_isOn(true);
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_TRUE(calls.empty());
    // The On button is showing, so a tap on it turns the switch off. The callback gets the state
    // after the change, false.
    Tap({540, 960});
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_FALSE(sw->isOn());
    EXPECT_FALSE(on->gameObject()->activeSelf());
    EXPECT_TRUE(off->gameObject()->activeSelf());
    Tap({540, 960});
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

TEST_F(ButtonsTest, RadioGroupKeepsOneChoiceAndIgnoresAnIdOutsideIt) {
    engine::GameObject* root = Box("Heads", {540, 960});  // the whole screen: children sit at screen points
    // Centred at (540, 960), a box of 1080 × 1920 has its lower left corner at (0, 0), from which
    // the children's places are counted.
    root->GetComponent<engine::RectTransform>()->set_sizeDelta({1080, 1920});
    root->GetComponent<engine::Image>()->raycastTarget = false;
    std::vector<engine::Button*> buttons;
    // The centres are at x 200, 500 and 800. The taps below use them for ids 0, 1 and 2.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* b = Box(("Head" + std::to_string(i)).c_str(), {200.0f + 300 * i, 300}, root->transform());
        buttons.push_back(b->AddComponent<engine::Button>());
    }
    // Added after the heads, because it collects the buttons that are there when it wakes.
    auto* group = root->AddComponent<UITabButtonSelects>();  // auto: gathers the three buttons
    std::vector<int> reports;
    group->OnButtonSwitch = [&](int id) { reports.push_back(id); };
    auto interactable = [&] {
        std::vector<bool> v;
        for (auto* b : buttons) v.push_back(b->interactable());
        return v;
    };
    ASSERT_EQ(group->btnArr.size(), 3u);
    // No choice is made at the start: every button can be clicked and nothing is reported.
    EXPECT_EQ(interactable(), (std::vector<bool>{true, true, true}));
    Tap({800, 300});
    // The chosen button is the one that cannot be clicked. Choosing another one frees it again.
    EXPECT_EQ(interactable(), (std::vector<bool>{true, true, false}));
    Tap({200, 300});
    EXPECT_EQ(interactable(), (std::vector<bool>{false, true, true}));
    Tap({200, 300});  // the chosen one takes no click
    EXPECT_EQ(reports, (std::vector<int>{2, 0}));

    // The ids run from 0 to 2, so 3 is just past the end. Both calls must leave the choice and the
    // reports alone and log one warning each.
    group->set_Id(3);
    group->set_Id(-2);
    EXPECT_EQ(group->Id(), 0);
    EXPECT_EQ(interactable(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(reports.size(), 2u);
    int warnings = 0;
    for (const auto& e : log.Entries())
        if (e.message.find("no button") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);
    // Were the listeners added a second time without removing the first, the next tap would report
    // 1 twice.
    group->Init();  // again: each button still clicks once
    Tap({500, 300});
    EXPECT_EQ(reports, (std::vector<int>{2, 0, 1}));
}

TEST_F(ButtonsTest, TabViewOpensOneTabDrawnLastAmongItsSiblings) {
    engine::GameObject* root = Box("Tabs", {540, 960});
    // The root sleeps while the pages and their buttons are put together, because the view gathers
    // them and opens the first when it wakes.
    root->SetActive(false);
    std::vector<UITabChild*> tabs;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* page = Box(("Tab" + std::to_string(i)).c_str(), {540, 960}, root->transform());
        auto* tab = page->AddComponent<UITabChild>();
        // The tab's button hangs on the canvas and not on its page, so it stays visible and can be
        // tapped while the page is hidden.
        tab->button = Box("Btn", {200.0f + 300 * i, 1800}, canvas->transform())->AddComponent<engine::Button>();
        tabs.push_back(tab);
    }
    auto* view = root->AddComponent<UITabView>();
    root->SetActive(true);  // wakes: gathers the tabs and opens tab 0
    ASSERT_EQ(view->uITabs.size(), 3u);
    EXPECT_EQ(view->index, 0);
    EXPECT_FALSE(tabs[0]->button->interactable());
    // The root's children are the three pages, so 2 is the last index. Later siblings are drawn
    // over earlier ones.
    EXPECT_EQ(tabs[0]->transform()->GetSiblingIndex(), 2) << "drawn on top";

    // The button at x 800 belongs to tab 2. The tap must hide the old page, free its button and
    // move the new page to the end.
    Tap({800, 1800});
    EXPECT_EQ(view->index, 2);
    EXPECT_FALSE(tabs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(tabs[0]->button->interactable());
    EXPECT_TRUE(tabs[2]->gameObject()->activeSelf());
    EXPECT_EQ(tabs[2]->transform()->GetSiblingIndex(), 2);

    view->ChangeTo(1);
    EXPECT_EQ(view->index, 1);
    EXPECT_EQ(tabs[1]->transform()->GetSiblingIndex(), 2);
    // One index past the end and one below zero. Neither may change the index or hide the open
    // page.
    view->ChangeTo(7);
    view->ChangeTo(-1);
    EXPECT_EQ(view->index, 1) << "a bad index is ignored";
    EXPECT_TRUE(tabs[1]->gameObject()->activeSelf());
}

/// A slider of 1000 canvas units: the handle runs from x -500 to 500 of its track.
class SliderTest : public ButtonsTest {
protected:
    void Build(float min, float max, VxUISlider::Direction dir, float value) {
        engine::GameObject* track = Box("Track", {540, 960});
        // With its centre at x 540 the track runs from 40 to 1040, so at scale 1 the whole path
        // lies on the 1080 pixel screen.
        track->GetComponent<engine::RectTransform>()->set_sizeDelta({1000, 40});
        // The track takes no presses, so a drag can begin on the handle alone.
        track->GetComponent<engine::Image>()->raycastTarget = false;
        // Slider, dragger and mover refer to each other, so the object sleeps until all the links
        // are set.
        track->SetActive(false);
        slider = track->AddComponent<VxUISlider>();
        slider->minValue = min;
        slider->maxValue = max;
        slider->direction = dir;
        engine::GameObject* handle = engine::GameObject::Create("Handle", track->transform());
        handle->AddComponent<engine::RectTransform>()->set_sizeDelta({80, 80});
        handle->AddComponent<engine::Image>();
        mover = handle->AddComponent<VxLerpRectTransform>();
        mover->type = VxLerpTransformType::AnchoredPosition;
        // The path has the length of the track, 1000 units, which is the number HandleFraction
        // divides by.
        mover->moveData = {{-500, 0}, {500, 0}};
        dragger = handle->AddComponent<VxUISliderDragger>();
        dragger->slider = slider;
        dragger->mover = mover;
        slider->dragger = dragger;
        slider->Callback.AddListener([this](VxUISlider* const&) { ++callbacks; });
        // The starting value is set while the slider sleeps, and the count is cleared after it, so
        // tests see the callbacks from waking on.
        slider->set_Value(value);
        callbacks = 0;
        track->SetActive(true);
    }
    /// The handle's centre on screen.
    Vector2 HandleOnScreen() const {
        engine::Vector3 c[4];
        // Taken from the world corners and not from the anchored position, so the result is in
        // pixels at any canvas scale.
        dragger->rect()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Moves the range -500 to 500 to 0 to 1: an x of 300 gives 800 / 1000 = 0.8.
    float HandleFraction() const { return (dragger->rect()->anchoredPosition().x + 500) / 1000; }

    VxUISlider* slider = nullptr;
    VxLerpRectTransform* mover = nullptr;
    VxUISliderDragger* dragger = nullptr;
    int callbacks = 0;
};

TEST_F(SliderTest, FirstFramePlacesTheHandleAndRaisesCallbackOnce) {
    Build(10, 20, VxUISlider::Direction::Back, 12);
    Frames(1);
    EXPECT_EQ(callbacks, 1);
    // 12 lies (12 - 10) / 10 = 0.2 along the range, and Back counts from the other end: 1 - 0.2 =
    // 0.8.
    EXPECT_NEAR(HandleFraction(), 0.8f, 1e-4f) << "Back: 12 of 10..20 sits at 0.8 of the path";
    // Further frames without a change of value must not raise the callback again.
    Frames(2);
    EXPECT_EQ(callbacks, 1);
    // A NaN fails every comparison, so a plain clamp could let it through. It has to end at a
    // defined value.
    slider->set_Value(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->Value(), 10) << "not a number: the lower end";
    slider->set_Value(25);
    EXPECT_FLOAT_EQ(slider->Value(), 20) << "kept within the range";
}

TEST_F(SliderTest, DraggingPastTheEndHoldsMaxValue) {
    Build(0, 100, VxUISlider::Direction::Forward, 50);
    Frames(1);
    Vector2 from = HandleOnScreen();
    // The handle starts in the middle, 500 units from the end, so a drag of 900 goes 400 too far.
    // The 30 upwards leave the line on purpose.
    engine::ScriptedInput::Get().Drag(from, {from.x + 900, from.y + 30}, 10);
    // Five frames are fewer than the ten moves of the drag, so the finger is still down. The eight
    // after that take it past the release.
    Frames(5);
    EXPECT_TRUE(slider->IsMoving());
    Frames(8);
    EXPECT_FALSE(slider->IsMoving());
    EXPECT_FLOAT_EQ(slider->Value(), 100);
    EXPECT_NEAR(HandleFraction(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dragger->rect()->anchoredPosition().y, 0) << "snapped back onto the line";
}

TEST_F(SliderTest, AZeroSpanMoverGivesTheLowEnd) {
    Build(0, 100, VxUISlider::Direction::Forward, 50);
    // Both ends at one point give a path of length 0, so the finger's place on it cannot be found
    // by dividing by the length. The value must fall to the minimum, not become NaN or stay at 50.
    mover->moveData = {{0, 0}, {0, 0}};
    Frames(1);
    Vector2 from = HandleOnScreen();
    engine::ScriptedInput::Get().Drag(from, {from.x + 200, from.y}, 4);
    Frames(8);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, TheHandleStaysUnderTheFingerAtEveryCanvasScale) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        // Set before the slider is built. The two frames that follow lay it out at this scale
        // before the handle's place is read.
        scaler->scaleFactor = scale;
        Build(0, 1, VxUISlider::Direction::Forward, 0.5f);
        Frames(2);
        const Vector2 from = HandleOnScreen();
        engine::ScriptedInput::Get().Press(from);
        // Five moves of 40 pixels make 200 in all. With the press that is six inputs, matched by
        // the six frames run next.
        for (int i = 1; i <= 5; ++i) engine::ScriptedInput::Get().Move({from.x + 40.0f * i, from.y});
        Frames(6);
        const Vector2 at = HandleOnScreen();
        EXPECT_NEAR(at.x, from.x + 200, 0.5f) << "the handle under the finger";
        // The finger moves in pixels and the track is in canvas units. At scale 1 the 200 pixels
        // are 0.2 of the track, giving 0.7. At 0.5 the track covers 500 pixels, so they are 0.4 of
        // it, giving 0.9.
        EXPECT_NEAR(slider->Value(), 0.5f + 200 / (1000 * scale), 1e-3f);
        // Let go before the slider is destroyed, so the next scale begins without a finger on the
        // screen.
        engine::ScriptedInput::Get().Release({from.x + 200, from.y});
        Frames(2);
        engine::Destroy(slider->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace game
