// tests/e2e/ToolkitWindowTest.cpp
// The whole game with a sample window of the tests' own: opened through the window manager,
// answered by a finger on its game button, and seen halfway through its open transition.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/framework/UIManager.h"
#include "game/ui/VxBaseButton.h"
#include "sdk/haptics/HapticFeedback.h"
#include "tests/e2e/GameBoot.h"

namespace game {

/// The sample window: a dimmed screen, a panel that scales from 0.8 and fades in over
/// 0.4 s, and a game button that closes it.
class UITapSample : public UIAnimationRoot {
    GP_OBJECT(UITapSample, UIAnimationRoot)
};
GP_REGISTER(UITapSample, "UITapSample", "Tests.UITapSample") {}

}  // namespace game

namespace gridpark::e2e {
namespace {

const char* kSampleWindow = R"({
 "name": "UITapSample",
 "components": [
  {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  {"$type": "UITapSample", "uIAnimationRes": {"ref": "", "type": "UITweenRes_LerpSignle"}},
  {"$type": "UITweenRes_LerpSignle", "tween": {"ref": "Panel", "type": "VxLerpAnimation"}}
 ],
 "children": [
  {"name": "Dim", "components": [
    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"$type": "Image", "color": {"r": 0, "g": 0, "b": 0, "a": 0.6}}]},
  {"name": "Panel", "components": [
    {"$type": "RectTransform", "sizeDelta": [860, 900]},
    {"$type": "Image", "color": "#FFF4DC"},
    {"$type": "CanvasGroup"},
    {"$type": "VxLerpTransform", "type": 4, "scaleData": [[0.8, 0.8, 1], [1, 1, 1]]},
    {"$type": "VxLerpCanvasGroup"},
    {"$type": "VxLerpAnimation", "autoPlay": false, "time": 0.4, "loop": 1,
     "groupNode": [{"lerp": {"ref": "Panel", "type": "VxLerpTransform"}},
                   {"lerp": {"ref": "Panel", "type": "VxLerpCanvasGroup"}}]}
   ],
   "children": [
    {"name": "Title", "components": [
      {"$type": "RectTransform", "anchoredPosition": [0, 330], "sizeDelta": [760, 110]},
      {"$type": "Text", "text": "Sample window", "fontSize": 80, "alignment": 4, "color": "#2B2F48",
       "raycastTarget": false}]},
    {"name": "Btn_Close", "components": [
      {"$type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [520, 170]},
      {"$type": "Image", "color": "#3CB371"},
      {"$type": "VxGameButton", "graphics": [{"ref": "Panel/Btn_Close/Label", "type": "Text"}],
       "colors": {"pressedColor": {"r": 0.6, "g": 0.6, "b": 0.6, "a": 1}},
       "onClick": [{"target": {"ref": ""}, "component": "UITapSample", "method": "Close"}]}
     ],
     "children": [
      {"name": "Label", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"$type": "Text", "text": "Close", "fontSize": 64, "alignment": 4, "color": "#FFFFFF",
         "raycastTarget": false}]}]}]}]})";

/// The shipped content with the sample window beside the game's own.
fs::path SampleContent() {
    fs::path root = TempFolder("content");
    fs::copy(GRIDPARK_CONTENT_DIR, root, fs::copy_options::recursive);
    std::ofstream(root / "UI" / "UITapSample.json") << kSampleWindow;
    return root;
}

/// Boots into the game scene with its first level on the board.
bool BootToBoard(GameBoot& game) {
    return game.Start() && game.RunUntil(
                               [] {
                                   game::GameController* flow = GameBoot::Controller();
                                   return flow && !flow->LevelLock && GameBoot::Board() &&
                                          GameBoot::Board()->levelData && game::UIManager::instance &&
                                          !game::UIManager::instance->DisableUITouch();
                               },
                               60 * 20);
}

game::UIRoot* OpenSample(GameBoot& game) {
    game::UIManager::instance->OpenUI("UITapSample");
    game::UIRoot* window = nullptr;
    game.RunUntil(
        [&] {
            for (const auto& w : game::UIManager::instance->uiList)
                if (w && w->gameObject()->name() == "UITapSample") window = w.get();
            return window != nullptr;
        },
        60);
    return window;
}

TEST(ToolkitWindowTest, AGameButtonTappedThroughTheEventSystemClosesItsWindow) {
    const fs::path data = TempFolder("data"), content = SampleContent();
    {
        AppOptions options;
        options.dataDir = data.string();
        options.contentDir = content.string();
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        game::UIRoot* window = OpenSample(game);
        ASSERT_NE(window, nullptr) << "the sample window opened";
        EXPECT_TRUE(game::UIManager::instance->DisableUITouch()) << "covered while it animates";
        EXPECT_FALSE(TapButton("Panel/Btn_Close"))
            << "the cover takes the tap while the window opens";
        engine::Ref<engine::GameObject> windowObject(window->gameObject());

        sdk::HapticFeedback::ClearPulses();
        const size_t soundsBefore = game::AudioManager::instance->usingNodes().size();
        ASSERT_TRUE(game.TapButton("Panel/Btn_Close"));  // waits for the open animation to end
        EXPECT_FALSE(game::UIManager::instance->DisableUITouch()) << "the cover released";
        ASSERT_EQ(sdk::HapticFeedback::pulses().size(), 1u);
        EXPECT_EQ(sdk::HapticFeedback::pulses()[0].pattern, sdk::HapticFeedback::Pattern::LightImpact);
        EXPECT_EQ(game::AudioManager::instance->usingNodes().size(), soundsBefore + 1) << "the press sound";
        ASSERT_TRUE(game.RunUntil([&] { return !windowObject; }, 60)) << "closed through its close animation";
        EXPECT_FALSE(game::UIManager::instance->isExist("UITapSample"));
    }
    fs::remove_all(data);
    fs::remove_all(content);
}

TEST(ToolkitWindowTest, ScreenshotsOfTheOpenTransitionHalfwayAndAPressedButton) {
    const fs::path data = TempFolder("data"), content = SampleContent();
    const fs::path shots = TempFolder("shots");
    {
        AppOptions options;
        options.dataDir = data.string();
        options.contentDir = content.string();
        options.screenshot = (shots / "unused.png").string();
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        game::UIRoot* window = OpenSample(game);
        ASSERT_NE(window, nullptr);
        engine::GameObject* panel = engine::ObjectTree::Resolve(window->gameObject(), "Panel");
        auto* anim = panel->GetComponent<game::VxLerpAnimation>();
        ASSERT_TRUE(game.RunUntil([&] { return anim->percent >= 0.5f; }, 30));
        const float p = anim->percent;
        const float scale = panel->transform()->localScale().x;
        const float alpha = panel->GetComponent<engine::CanvasGroup>()->alpha();
        EXPECT_GT(scale, 0.8f);
        EXPECT_LT(scale, 1.0f);
        EXPECT_NEAR(scale, 0.8f + 0.2f * p, 1e-3f);
        EXPECT_GT(alpha, 0.0f);
        EXPECT_LT(alpha, 1.0f);
        game.Frame();  // the frame drawn with this state
        EXPECT_TRUE(game.Screenshot(shots / "window-open-halfway.png"));
        // The panel's middle shows its cream blended over the dimmed game: neither the
        // dimmed game alone nor the opaque panel.
        auto mid = GameBoot::Pixel(options.width / 2, options.height / 2 + 40);
        EXPECT_GT(mid[0], 60) << "the panel shows";
        EXPECT_LT(mid[2], 220) << "not yet opaque";

        ASSERT_TRUE(game.RunUntil([] { return !game::UIManager::instance->DisableUITouch(); }, 60));
        TapResult press = TapPointOf(FindInOpenWindows("Panel/Btn_Close"), "Panel/Btn_Close");
        ASSERT_TRUE(press) << press.error;
        engine::ScriptedInput::Get().Press(press.point);
        game.Frame();
        game.Frame();
        auto* button = FindInOpenWindows("Panel/Btn_Close")->GetComponent<game::VxGameButton>();
        EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
        EXPECT_TRUE(game.Screenshot(shots / "button-pressed.png"));
        // The label, an extra graphic of the button, is tinted with it: white times 0.6.
        auto* label = FindInOpenWindows("Panel/Btn_Close/Label")->GetComponent<engine::Graphic>();
        EXPECT_NEAR(label->color().r, 0.6f, 1e-3f);
        engine::ScriptedInput::Get().Release(press.point);
        game.Frame();
    }
    if (const char* keep = std::getenv("GRIDPARK_KEEP_SHOTS"); keep && *keep)
        fs::copy(shots, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(data);
    fs::remove_all(content);
    fs::remove_all(shots);
}

}  // namespace
}  // namespace gridpark::e2e
