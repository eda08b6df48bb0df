// The lobby and its pop-ups drawn offscreen as a player sees them: the play button with the
// level's number at the bottom centre, the energy pop-up's two offers and its countdown, the
// profile's large avatar and the settings' switches.
// GRIDPARK_E2E_SHOTS=<folder> keeps the frames, GRIDPARK_E2E_SIZE=1080x1920 another size.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/foundation/TimeCountdownText.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/UILevelNumber.h"
#include "game/meta/UIPowerPopUp.h"
#include "game/meta/UIProfile.h"
#include "game/meta/UISetting.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

template <class T>
T* ReadyWindow() {
    for (const auto& w : game::UIManager::instance->uiList)
        if (auto* t = dynamic_cast<T*>(w.get()); t && !game::UIManager::instance->DisableUITouch()) return t;
    return nullptr;
}

engine::GameObject* In(game::UIRoot* window, const char* path) {
    engine::Transform* t = window->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

constexpr std::array<int, 3> kGreen{60, 179, 113}, kGold{255, 200, 61};

TEST(LobbyShotsTest, ThePlayButtonTheOffersTheAvatarAndTheSwitchesShowOnScreen) {
    const fs::path data = TempFolder("data"), shots = TempFolder("shots");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":"4,0,0,0,0,0"}})";
    GameBoot game(ShotOptions(data, shots));
    ASSERT_TRUE(game.Start());
    // The lobby's entrance over and the loading screen gone.
    ASSERT_TRUE(game.RunUntil(GameBoot::LobbyClear, 60 * 20));
    game.RunUntil([] { return false; }, 20);  // the buttons scaled in
    game.Screenshot(shots / "lobby.png");
    {
        game::MainMenu* lobby = GameBoot::Lobby();
        engine::GameObject* play = lobby->transform()->FindDeep("Btn_Play")->gameObject();
        EXPECT_EQ(lobby->Level->text(), "▶  Level 5") << "the next level's number";
        const RectPixels green = Inspect(play, kGreen);
        EXPECT_GT(green.near, green.all / 2) << "the play button is green";
        engine::Vector3 c[4];
        play->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
        EXPECT_NEAR((c[0].x + c[2].x) / 2, w / 2, 2) << "centred";
        EXPECT_LT(c[2].y, h * 0.3f) << "at the bottom";
        EXPECT_GT(c[0].y, h * 0.04f) << "above the home bar";
        // The number reads on the button: light text pixels inside it.
        int light = 0;
        for (int y = static_cast<int>(c[0].y); y < static_cast<int>(c[2].y); ++y)
            for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); ++x) {
                const auto p = GameBoot::Pixel(x, y);
                light += p[0] > 230 && p[1] > 230 && p[2] > 230;
            }
        EXPECT_GT(light, green.all / 50);
    }

    // Without energy the play button opens the pop-up: its count, its countdown, both offers.
    game::GameHelper::UpdatePower(-game::GameDefine::MaxPower(), true);
    ASSERT_TRUE(game.TapLobby("Btn_Play"));
    ASSERT_TRUE(game.RunUntil([] { return ReadyWindow<game::UIPowerPopUp>(); }, 120));
    game.Frame();
    game.Screenshot(shots / "power_popup.png");
    {
        game::UIPowerPopUp* popup = ReadyWindow<game::UIPowerPopUp>();
        EXPECT_EQ(popup->powerCount->text(), "0");
        auto* time = In(popup, "Bg/Timer/Time")->GetComponent<engine::Text>();
        EXPECT_TRUE(std::regex_match(time->text(), std::regex(R"(\d\d:\d\d)"))) << time->text();
        for (const char* offer : {"Bg/Btn_Video", "Bg/Btn_Money"}) {
            const RectPixels p = Inspect(In(popup, offer), kGold);
            EXPECT_GT(p.near, p.all / 3) << offer << " is a gold offer";
            EXPECT_GT(p.dark, 0) << offer << " has its label";
        }
        ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
        ASSERT_TRUE(game.RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 120));
    }

    ASSERT_TRUE(game.TapLobby("HeadInfo"));
    ASSERT_TRUE(game.RunUntil([] { return ReadyWindow<game::UIProfile>(); }, 120));
    game.Frame();
    game.Screenshot(shots / "profile.png");
    {
        game::UIProfile* profile = ReadyWindow<game::UIProfile>();
        // The large avatar is drawn: its picture's outline and its ground, not the panel behind.
        const RectPixels avatar = Inspect(In(profile, "Bg/Avatar"), {255, 244, 220});
        EXPECT_LT(avatar.near, avatar.all / 3);
        EXPECT_GT(avatar.dark, avatar.all / 50);
        for (const char* cell : {"Bg/HeadSelect/Cell_0", "Bg/HeadSelect/Cell_7"}) {
            const RectPixels p = Inspect(In(profile, cell), {255, 244, 220});
            EXPECT_LT(p.near, p.all / 2) << cell << " shows its picture";
        }
        ASSERT_TRUE(game.TapButton("Bg/Btn_Close"));
        ASSERT_TRUE(game.RunUntil([] { return game::UIManager::instance->uiList.empty(); }, 120));
    }

    ASSERT_TRUE(game.TapLobby("Btn_Setting"));
    ASSERT_TRUE(game.RunUntil([] { return ReadyWindow<game::UISetting>(); }, 120));
    game.Frame();
    game.Screenshot(shots / "settings.png");
    {
        game::UISetting* settings = ReadyWindow<game::UISetting>();
        for (const char* on : {"Bg/Sound/On", "Bg/Music/On", "Bg/Shake/On", "Bg/Blur/On"}) {
            const RectPixels p = Inspect(In(settings, on), kGreen);
            EXPECT_GT(p.near, p.all / 3) << on << " shows the switch on";
        }
    }
    KeepShots(shots);
}

}  // namespace
}  // namespace gridpark::e2e
