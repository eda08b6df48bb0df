// The developer tools of a development build as a tester reaches them, by taps only: two-
// finger taps in the settings open the developer menu and its test panel; the overlay's tab
// slides its menu in, the cheat panel's keypad jumps to a level, and the game-mode switch
// turns the HUD to the countdown. GRIDPARK_E2E_SHOTS=<folder> keeps the frames.
#include <gtest/gtest.h>

#ifdef GRIDPARK_DEVELOPMENT_BUILD

#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/LevelSetting.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/UILevelNumber.h"
#include "game/meta/MainMenu.h"
#include "game/meta/UISetting.h"
#include "game/meta/devtools/GameDebug.h"
#include "game/meta/devtools/GameDebugUI_LevelChoose.h"
#include "game/meta/devtools/GameLogViewer.h"
#include "game/meta/devtools/UIGameDebuger.h"
#include "game/meta/devtools/TextMeshWireframe.h"
#include "game/meta/devtools/UISth_Panel.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

template <class T>
T* OpenWindow() {
    for (const auto& w : game::UIManager::instance->uiList)
        if (auto* window = dynamic_cast<T*>(w.get()); window && !window->isDestory) return window;
    return nullptr;
}

/// Taps at a blank point with two fingers at once, as a tester's hand does.
void TwoFingerTap(GameBoot& game) {
    for (int f = 0; f < 2; ++f) engine::Input::FeedTouch(f, engine::TouchPhase::Began, {200.0f + 20.0f * static_cast<float>(f), 300});
    game.Frame();
    for (int f = 0; f < 2; ++f) engine::Input::FeedTouch(f, engine::TouchPhase::Ended, {200.0f + 20.0f * static_cast<float>(f), 300});
    game.Frame();
}

engine::GameObject* InOverlay(std::string_view path) {
    game::GameDebug* overlay = game::GameDebug::I.get();
    engine::Transform* t = overlay ? overlay->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

/// Taps a control of the developer overlay (or an open drop-down's row) as a finger does.
bool TapOverlay(GameBoot& game, engine::GameObject* control, std::string_view label) {
    TapResult tap;
    tap.error = "not found";
    for (int i = 0; i < 120 && control; ++i) {
        if (engine::ScriptedInput::Get().idle() && (tap = gridpark::TapObject(control, label))) break;
        game.Frame();
    }
    if (!tap) {
        ADD_FAILURE() << "tap on " << label << ": " << tap.error;
        return false;
    }
    game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
    game.Frame();
    return true;
}
bool TapOverlay(GameBoot& game, std::string_view path) { return TapOverlay(game, InOverlay(path), path); }

/// Opens a drop-down of the overlay and taps the row of the option.
bool Choose(GameBoot& game, std::string_view dropDown, int option) {
    if (!TapOverlay(game, dropDown)) return false;
    auto* d = InOverlay(dropDown)->GetComponent<engine::Dropdown>();
    if (!d || static_cast<size_t>(option) >= d->items().size()) {
        ADD_FAILURE() << dropDown << " has no row " << option;
        return false;
    }
    return TapOverlay(game, d->items()[static_cast<size_t>(option)]->gameObject(), "a row of " + std::string(dropDown));
}

bool MenuShown(GameBoot& game) {
    game::VxLerpBase* slide = game::GameDebug::I->uiAnimation.get();
    return game.RunUntil([slide] { return slide->percent == 1; }, 60);
}

TEST(DevToolsTest, TwoFingerTapsOpenTheMenuAndTheKeypadJumpsToALevel) {
    const fs::path data = TempFolder("data"), shots = TempFolder("shots");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":"4,0,0,0,0,0"}})";
    GameBoot game(ShotOptions(data, shots));
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil(GameBoot::LobbyClear, 60 * 20));
    ASSERT_TRUE(game::GameDebug::I) << "the game scene places the overlay in a development build";

    // The hidden entry of the settings: the settings close and the developer menu opens.
    ASSERT_TRUE(game.TapLobby("Btn_Setting"));
    ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UISetting>() && !OpenWindow<game::UISetting>()->isOpening(); }, 120));
    for (int i = 0; i < 3; ++i) TwoFingerTap(game);
    ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UIGameDebuger>() && !OpenWindow<game::UISetting>(); }, 120));
    game.RunUntil([] { return false; }, 10);
    Shot::Take(shots / "developer-menu.png");
    ASSERT_TRUE(game.TapButton("Bg/UISth_Panel"));
    ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UISth_Panel>(); }, 120));
    game.RunUntil([] { return false; }, 5);
    Shot::Take(shots / "test-panel.png");
    {
        engine::Transform* name = OpenWindow<game::UISth_Panel>()->transform()->Find("Bg/SthPanel/Name");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->gameObject()->GetComponent<engine::Text>()->text(), "Gridpark");
    }
    ASSERT_TRUE(game.TapButton("Bg/SthPanel/Btn_OK"));
    ASSERT_TRUE(game.RunUntil([] { return !OpenWindow<game::UISth_Panel>(); }, 120)) << "OK closes the test panel";
    ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
    ASSERT_TRUE(game.RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 120));

    // The overlay's tab slides the menu in; its "Debug" shows the cheat panel.
    ASSERT_TRUE(TapOverlay(game, "Menu/Acitve"));
    ASSERT_TRUE(MenuShown(game));
    EXPECT_EQ(InOverlay("Menu/Acitve")->transform()->localScale().x, -1) << "the tab's arrow turns";
    Shot::Take(shots / "overlay-menu.png");
    ASSERT_TRUE(TapOverlay(game, "Menu/Debug"));
    ASSERT_TRUE(InOverlay("Debug")->activeSelf());
    game.Frame();
    Shot::Take(shots / "cheat-panel.png");

    // The keypad: "1", "2", the type Normal (the only level set the game ships), enter.
    ASSERT_TRUE(TapOverlay(game, "Debug/ShowKeypad"));
    ASSERT_TRUE(TapOverlay(game, "Debug/Keypad/LevelChoose/Keys/Key_0"));
    ASSERT_TRUE(TapOverlay(game, "Debug/Keypad/LevelChoose/Keys/Key_1"));
    auto* keypad = InOverlay("Debug/Keypad/LevelChoose")->GetComponent<game::GameDebugUI_LevelChoose>();
    EXPECT_EQ(keypad->text(), "12");
    ASSERT_TRUE(Choose(game, "Debug/Keypad/LevelChoose/LevelType", 1));
    ASSERT_TRUE(Choose(game, "Debug/Keypad/LevelChoose/LevelType", 0));
    game.Frame();
    Shot::Take(shots / "keypad.png");
    ASSERT_TRUE(TapOverlay(game, "Debug/Keypad/LevelChoose/Enter"));
    game::LevelSetting* levels = game::LevelSetting::GetInstance();
    EXPECT_EQ(levels->type, game::LevelType::Normal);
    EXPECT_EQ(levels->GetLevelId(game::LevelType::Normal), 12);
    EXPECT_FALSE(InOverlay("Debug/Keypad/LevelChoose")->activeSelf());
    EXPECT_FALSE(InOverlay("Debug")->activeSelf()) << "the keypad's grandparent, the cheat panel, hides";
    game.RunUntil([] { return game::GameDebug::I->uiAnimation->percent == 0; }, 60);
    EXPECT_EQ(game::GameDebug::I->uiAnimation->percent, 0) << "the menu slides away";
    {
        std::ifstream prefs(data / "prefs.json");
        const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
        EXPECT_NE(stored.find("\"12,"), std::string::npos) << "the normal index reached the disk: " << stored;
    }

    ASSERT_TRUE(game.RunUntil([] { return GameBoot::Lobby() && GameBoot::Lobby()->Level->text() == "▶  Level 13"; }, 600))
        << "the board resets on the chosen level";

    // The game-mode switch: the HUD shows the countdown and moves stop costing.
    ASSERT_TRUE(TapOverlay(game, "Menu/Acitve"));
    ASSERT_TRUE(MenuShown(game));
    ASSERT_TRUE(TapOverlay(game, "Menu/Debug"));
    ASSERT_TRUE(Choose(game, "Debug/GameModeDropDown", 1));
    ASSERT_TRUE(TapOverlay(game, "Debug/ChangeGameMode"));
    game::GameManager* board = GameBoot::Board();
    ASSERT_TRUE(board && board->GameUI);
    EXPECT_FALSE(board->GameUI->transform()->FindDeep("TitleBg")->gameObject()->activeSelf());
    EXPECT_TRUE(board->GameUI->transform()->FindDeep("Timer")->gameObject()->activeSelf());
    EXPECT_EQ(board->MoveCost, 0);

    // The text checks of the test scene: each text names its material, a tap on its button
    // logs the material and the UVs, and the wireframe draws the texts' triangles.
    ASSERT_TRUE(TapOverlay(game, "Debug/OpenScene"));
    ASSERT_TRUE(game.RunUntil([] { return GameBoot::ActiveScene() == "Test"; }, 120));
    ASSERT_TRUE(TapOverlay(game, "Debug/Btn_Close")) << "the overlay stays over the test scene";
    game.RunUntil([] { return false; }, 5);
    Shot::Take(shots / "test-scene.png");
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    engine::GameObject* checks = nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (engine::Transform* t = root->transform()->Find("Checks")) checks = t->gameObject();
    ASSERT_TRUE(checks);
    const std::string plain = checks->transform()->Find("Texts/Plain")->gameObject()->GetComponent<engine::Text>()->text();
    EXPECT_FALSE(plain.empty()) << "the text shows its material's name";
    EXPECT_EQ(checks->transform()->Find("Texts/Plain/Button/Text")->gameObject()->GetComponent<engine::Text>()->text(),
              "Details") << "a button's own label keeps its text";
    ASSERT_TRUE(game::TextMeshWireframe::I);
    EXPECT_FALSE(game::TextMeshWireframe::I->lineVertices().empty()) << "the texts' edges are drawn";
    ASSERT_TRUE(TapOverlay(game, checks->transform()->Find("Texts/Outlined/Button")->gameObject(), "Outlined/Button"));
    // The log viewer's history holds what the tap logged.
    const std::string logged = game::LogHistory::Installed().Tail();
    EXPECT_NE(logged.find("FaceColor="), std::string::npos) << logged;
    EXPECT_NE(logged.find("I  i=0  uv=("), std::string::npos) << logged;
    EXPECT_NE(logged.find("******UV-End******"), std::string::npos) << logged;
    EXPECT_EQ(game::TextMeshWireframe::I->DrawUIId, 1);
    game.Frame();
    Shot::Take(shots / "test-scene-uv.png");
    KeepShots(shots);
}

}  // namespace
}  // namespace gridpark::e2e

#endif  // GRIDPARK_DEVELOPMENT_BUILD
