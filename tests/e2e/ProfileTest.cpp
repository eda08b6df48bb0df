// The lobby's buttons and the profile and settings windows as a player meets them: every
// button opens its window and the window's close button closes it; the avatar, the name
// and the sound chosen in the profile stand after a restart; the hidden entry to the
// developer menu answers two fingers only.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_HeadInfo.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/UIManager.h"
#include "game/meta/DebugEntryGesture.h"
#include "game/meta/UIHeadImage.h"
#include "game/meta/UIProfile.h"
#include "game/meta/UISetting.h"
#include "game/meta/UI_CityBuild.h"
#include "game/ui/VxSwitchButton.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

// Level 4 gives {"LevelIds":{"s":"4,0,0,0,0,0"}}: the id fills the first of six comma-separated
// places. The stream is a temporary, so it is flushed and closed at the end of its statement,
// before a boot can read the folder.
fs::path DataAtLevel(int id) {
    const fs::path data = TempFolder("data");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":")" << id << R"(,0,0,0,0,0"}})";
    return data;
}

// Windows flagged isDestory are skipped though they still stand in uiList. A wait for
// !OpenWindow<T>() therefore ends as soon as the window is marked for closing, earlier than a wait
// on the list itself.
template <class T>
T* OpenWindow() {
    for (const auto& w : game::UIManager::instance->uiList)
        if (auto* window = dynamic_cast<T*>(w.get()); window && !window->isDestory) return window;
    return nullptr;
}

// Matches the runtime type's name, so a table of strings can drive the test. Unlike OpenWindow it
// also counts a window flagged isDestory, so false here means the window has left uiList.
bool WindowOpen(std::string_view type) {
    for (const auto& w : game::UIManager::instance->uiList)
        if (w && w->GetType().name == type) return true;
    return false;
}

// GetFloat writes the level into db. With no sound helper, mixer or such parameter the test is
// marked failed and 1 comes back, which matches neither level expected below (-80 and 0), so the
// caller's comparison fails as well.
float MixerLevel(const char* name) {
    float db = 1;
    game::SoundHelper* sound = game::SoundHelper::I.get();
    if (!sound || !sound->mixer || !sound->mixer->GetFloat(name, db)) ADD_FAILURE() << "no mixer level " << name;
    return db;
}

// Looked up anew on each call, so after a restart the caller reads the node of the running boot
// and not one kept from the boot before.
game::SettingNode_HeadInfo* HeadNode() {
    return static_cast<game::SettingNode_HeadInfo*>(game::GlobalSetting::I->Find("SettingNode_HeadInfo"));
}

/// Boots at the lobby of a level past the tutorial, its entrance over.
bool BootAtLobby(GameBoot& game) {
    // When Start fails, && stops there and RunUntil is not reached.
    return game.Start() && game.RunUntil(GameBoot::LobbyTakesTaps, 60 * 20);
}

// Null both when no open window has the path and when the object there carries no Button.
engine::Button* ButtonAt(std::string_view path) {
    engine::GameObject* go = FindInOpenWindows(path);
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

TEST(ProfileTest, EachLobbyButtonOpensItsWindowAndItsCloseButtonClosesIt) {
    AppOptions options;
    options.dataDir = DataAtLevel(4).string();
    GameBoot game(options);
    ASSERT_TRUE(BootAtLobby(game));
    struct Case {
        const char* button;
        const char* window;
    };
    // The window's name serves twice: as the type name WindowOpen looks for and as the template's
    // file name. Btn_Shop, for one, needs UI/UIShop.json in the content folder, or its case is
    // skipped.
    for (const Case c : {Case{"HeadInfo", "UIProfile"}, Case{"Btn_Setting", "UISetting"}, Case{"Btn_WinStreak", "UIWinStreak"},
                         Case{"Btn_LuckyWheel", "UILuckyWheel"}, Case{"Btn_RoadMap", "UIRoadMap"}, Case{"Btn_Shop", "UIShop"},
                         Case{"Btn_Ads", "UIRemoveAds"}}) {
        SCOPED_TRACE(c.button);
        // A window another screen brings opens once its template ships.
        if (!fs::exists(fs::path(GRIDPARK_CONTENT_DIR) / "UI" / (std::string(c.window) + ".json"))) continue;
        // A button its own widget hides (the road map before its season has a level) is not offered.
        if (!GameBoot::Lobby()->transform()->FindDeep(c.button)->gameObject()->activeInHierarchy()) continue;
        ASSERT_TRUE(game.TapLobby(c.button));
        ASSERT_TRUE(game.RunUntil([&] { return WindowOpen(c.window); }, 120)) << c.window << " never opened";
        game::UIRoot* window = nullptr;
        // No frame runs between the wait above and this search, so the window that ended the wait
        // is still listed and the pointer is set.
        for (const auto& w : game::UIManager::instance->uiList)
            if (w && w->GetType().name == c.window) window = w.get();
        engine::Transform* close = window->transform()->FindDeep("Btn_Close");
        ASSERT_TRUE(close) << c.window << " has no Btn_Close";
        // The window may be listed before its close button can be hit, so the tap waits until the
        // button has a usable tap point. FindDeep is used because the button's path may differ
        // from window to window.
        ASSERT_TRUE(game.RunUntil([&] { return TapPointOf(close->gameObject(), "Btn_Close").ok; }, 120));
        ASSERT_TRUE(TapObject(close->gameObject(), "Btn_Close"));
        ASSERT_TRUE(game.RunUntil([&] { return !WindowOpen(c.window); }, 120)) << c.window << " never closed";
        // The list must be empty, not just free of this window, so that the next case starts with
        // nothing open over the lobby.
        ASSERT_TRUE(game.RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 120));
    }
    // The city: the lobby slides away for the city panel and comes back by its back button.
    game::MainMenu* lobby = GameBoot::Lobby();
    ASSERT_TRUE(game.TapLobby("Btn_City"));
    // CanClickBtn is the sign that the slide has ended. Interpolation 0 means slid away and 1
    // means in place. The city panel has its own animation, so its arrival gets a wait of its own.
    ASSERT_TRUE(game.RunUntil([&] { return lobby->CanClickBtn; }, 120));
    EXPECT_FLOAT_EQ(lobby->Animation->Interpolation(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return lobby->CityBuild->Animation->Interpolation() >= 1; }, 120));
    ASSERT_TRUE(game.TapLobby("Btn_BuildHide"));
    ASSERT_TRUE(game.RunUntil([&] { return lobby->CanClickBtn; }, 120));
    EXPECT_FLOAT_EQ(lobby->CityBuild->Animation->Interpolation(), 0);
    EXPECT_FLOAT_EQ(lobby->Animation->Interpolation(), 1);
}

// The profile, opened three times (a cached window gathers nothing), then a picture and a
// background picked, a name typed and the sound switched off; all of it stands after a
// restart, on the lobby's avatar and in the settings.
TEST(ProfileTest, TheAvatarNameAndSoundChosenInTheProfileStandAfterARestart) {
    AppOptions options;
    options.dataDir = DataAtLevel(4).string();
    {
        GameBoot game(options);
        ASSERT_TRUE(BootAtLobby(game));
        // The first two rounds close the window again; the third leaves it open for the steps that
        // follow.
        for (int open = 0; open < 3; ++open) {
            ASSERT_TRUE(game.TapLobby("HeadInfo"));
            ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UIProfile>(); }, 120));
            game::UIProfile* profile = OpenWindow<game::UIProfile>();
            // Holds both when the template has no restore button and when the button is there but
            // hidden.
            EXPECT_FALSE(profile->BtnRestore && profile->BtnRestore->activeSelf()) << "restore is for iPhone only";
            if (open < 2) {
                ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
                ASSERT_TRUE(game.RunUntil([] { return !OpenWindow<game::UIProfile>(); }, 120));
            }
        }
        game::UIProfile* profile = OpenWindow<game::UIProfile>();
        ASSERT_TRUE(profile);
        // This is the packed avatar value, not a count of saves. It is kept to show below that
        // picking a picture changes what the node stores.
        const int savesBefore = HeadNode()->PlayerHeadInfo();
        ASSERT_TRUE(game.TapButton("Bg/HeadSelect/Cell_5"));
        EXPECT_EQ(HeadNode()->HeadId(), 5);
        EXPECT_EQ(profile->CurrentHeadInfo->HeadId(), 5);
        EXPECT_FALSE(ButtonAt("Bg/HeadSelect/Cell_5")->IsInteractable()) << "the chosen picture cannot be chosen again";
        EXPECT_TRUE(ButtonAt("Bg/HeadSelect/Cell_0")->IsInteractable());
        EXPECT_NE(HeadNode()->PlayerHeadInfo(), savesBefore);

        ASSERT_TRUE(game.TapButton("Bg/PageTab/Btn_Frame"));
        EXPECT_FALSE(FindInOpenWindows("Bg/HeadSelect")->activeSelf());
        ASSERT_TRUE(FindInOpenWindows("Bg/HeadBgSelect")->activeSelf());
        auto* bgCell = FindInOpenWindows("Bg/HeadBgSelect/Cell_3/Avatar")->GetComponent<game::UIHeadImage>();
        EXPECT_EQ(bgCell->HeadId(), 5) << "the backgrounds are shown with the chosen picture";
        ASSERT_TRUE(game.TapButton("Bg/HeadBgSelect/Cell_3"));
        // The background sits in the high byte and the picture in the low one: background 3 and
        // picture 5 give 3 * 256 + 5 = 0x0305. Picking a background thus keeps the picture chosen
        // before.
        EXPECT_EQ(HeadNode()->PlayerHeadInfo(), 0x0305);
        EXPECT_EQ(profile->CurrentHeadInfo->BgId(), 3);

        ASSERT_TRUE(game.TapButton("Bg/Name"));
        auto* name = FindInOpenWindows("Bg/Name")->GetComponent<engine::InputField>();
        ASSERT_TRUE(name->isFocused());
        // Backspace removes what stands before the caret, so the caret goes to the end first; one
        // press per unit of the old text's size then empties the field before "Ann" is typed.
        name->set_caretPosition(static_cast<int>(name->text().size()));
        for (size_t i = name->text().size(); i > 0; --i) engine::ScriptedInput::Get().KeyPress(engine::KeyCode::Backspace);
        engine::ScriptedInput::Get().Type("Ann");
        engine::ScriptedInput::Get().KeyPress(engine::KeyCode::Return);
        // The keys are only queued above; frames must run until the script is idle before the name
        // can be checked.
        game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 120);
        game.Frame();
        EXPECT_EQ(HeadNode()->PlayerName, "Ann");

        ASSERT_TRUE(game.TapButton("Bg/SettingPanel/Sound/On"));
        EXPECT_FALSE(game::GameDefine::isSoundOn);
        // Switching the sound off drops its level to -80 dB while the music stays at 0 dB, so the
        // two switches act apart.
        EXPECT_FLOAT_EQ(MixerLevel("Sound"), -80);
        EXPECT_FLOAT_EQ(MixerLevel("Music"), 0);

        ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
        ASSERT_TRUE(game.RunUntil([] { return !OpenWindow<game::UIProfile>(); }, 120));
        auto* lobbyAvatar = GameBoot::Lobby()->transform()->FindDeep("HeadInfo")->gameObject()->GetComponent<game::UIHeadImage>();
        EXPECT_EQ(lobbyAvatar->Id(), 0x0305) << "the lobby's avatar follows the profile when it closes";
        // The first boot is shut down and destroyed before the second begins. Both share the same
        // options and the data folder is not written anew, so what the second boot shows comes
        // from what the first one saved.
        game.Quit();
        game.Frame();
        game.Stop();
    }
    GameBoot again(options);
    ASSERT_TRUE(BootAtLobby(again));
    EXPECT_EQ(HeadNode()->PlayerHeadInfo(), 0x0305);
    EXPECT_EQ(HeadNode()->PlayerName, "Ann");
    auto* lobbyAvatar = GameBoot::Lobby()->transform()->FindDeep("HeadInfo")->gameObject()->GetComponent<game::UIHeadImage>();
    EXPECT_EQ(lobbyAvatar->BgId(), 3);
    EXPECT_EQ(lobbyAvatar->HeadId(), 5);
    EXPECT_FLOAT_EQ(MixerLevel("Sound"), -80) << "the sound stays off";
    ASSERT_TRUE(again.TapLobby("Btn_Setting"));
    ASSERT_TRUE(again.RunUntil([] { return OpenWindow<game::UISetting>(); }, 120));
    EXPECT_FALSE(OpenWindow<game::UISetting>()->Sound->isOn());
    EXPECT_TRUE(OpenWindow<game::UISetting>()->Music->isOn());
}

TEST(ProfileTest, AProfileTemplateWithoutTheRestoreButtonOpensNormally) {
    // The template is edited in a copy, leaving the shipped content as it is. Renaming the node
    // keeps the JSON valid while the lookup by name finds nothing, so BtnRestore stays null and
    // the rest of the window must still work.
    const fs::path content = CopyShippedContent();
    ReplaceInFile(content / "UI/UIProfile.json", "\"name\": \"Btn_Restore\"", "\"name\": \"Btn_Gone\"");
    AppOptions options;
    options.dataDir = DataAtLevel(4).string();
    options.contentDir = content.string();
    GameBoot game(options);
    ASSERT_TRUE(BootAtLobby(game));
    ASSERT_TRUE(game.TapLobby("HeadInfo"));
    ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UIProfile>(); }, 120));
    EXPECT_FALSE(OpenWindow<game::UIProfile>()->BtnRestore);
    EXPECT_TRUE(game.TapButton("Bg/HeadSelect/Cell_1"));
    EXPECT_EQ(HeadNode()->HeadId(), 1);
    fs::remove_all(content);
}

/// Taps at a blank point of the settings panel with `fingers` fingers at once.
void MultiTap(GameBoot& game, int fingers) {
    // Each finger has its own id and place: finger 0 at x 200, finger 1 at x 220. All go down
    // before one frame and lift before the next, so the game sees them held together.
    for (int f = 0; f < fingers; ++f)
        engine::Input::FeedTouch(f, engine::TouchPhase::Began, {200.0f + 20.0f * static_cast<float>(f), 300});
    game.Frame();
    for (int f = 0; f < fingers; ++f)
        engine::Input::FeedTouch(f, engine::TouchPhase::Ended, {200.0f + 20.0f * static_cast<float>(f), 300});
    game.Frame();
}

// One finger never counts, however often it taps; three two-finger taps ask for the
// developer menu (the settings close for it) in a development build, and nothing in a
// release build.
TEST(ProfileTest, TheHiddenEntryAnswersTwoFingersOnlyAndOnlyInDevelopmentBuilds) {
    AppOptions options;
    options.dataDir = DataAtLevel(4).string();
    GameBoot game(options);
    ASSERT_TRUE(BootAtLobby(game));
    // The flag is static and outlives this boot, so its value is put back at the end for the tests
    // that run after.
    const bool kept = game::DebugEntryGesture::isEnabled;
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development ? "development" : "release");
        game::DebugEntryGesture::isEnabled = development;
        ASSERT_TRUE(game.TapLobby("Btn_Setting"));
        ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UISetting>() && !OpenWindow<game::UISetting>()->isOpening(); }, 120));
        // Twelve single taps are four times the three that suffice with two fingers, and the
        // counter must still read 0.
        for (int i = 0; i < 12; ++i) MultiTap(game, 1);
        EXPECT_TRUE(OpenWindow<game::UISetting>()) << "one finger never counts";
        EXPECT_EQ(OpenWindow<game::UISetting>()->entry.tapTimes, 0);
        for (int i = 0; i < 3; ++i) MultiTap(game, 2);
        // The result is left unchecked on purpose: in the release round the window stays and the
        // wait runs out. The comparison below decides both rounds, expecting the window gone
        // exactly when development is true.
        game.RunUntil([] { return !OpenWindow<game::UISetting>(); }, 60);
        EXPECT_EQ(OpenWindow<game::UISetting>() == nullptr, development);
#ifdef GRIDPARK_DEVELOPMENT_BUILD
        if (development) {
            ASSERT_TRUE(game.RunUntil([] { return WindowOpen("UIGameDebuger"); }, 120)) << "the developer menu opens";
            ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
        }
#endif
        // In the release round the settings are still open and have to be closed by hand; in the
        // development round the gesture has already closed them.
        if (!development) {
            ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
            ASSERT_TRUE(game.RunUntil([] { return !OpenWindow<game::UISetting>(); }, 120));
        }
        game.RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 120);
    }
    game::DebugEntryGesture::isEnabled = kept;
}

}  // namespace
}  // namespace gridpark::e2e
