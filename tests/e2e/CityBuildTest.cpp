// The city panel and the town in the whole game, reached as a player reaches them: the
// lobby's "Btn_City" opens the panel over the town, a finger held on it through the scripted
// input builds until a building and then a city complete, "Btn_Claim" takes the reward and
// "Btn_BuildHide" goes back to the lobby; looked at offscreen, and the progress found again
// after a restart, with the town away while a level is played.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_Building.h"
#include "game/foundation/VxLerpBase.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/GameGuideLayer.h"
#include "game/gameplay/GameManager.h"
#include "game/meta/LevelEvn_ObjRenderBlack.h"
#include "game/meta/LevelGroundConfig_Main.h"
#include "game/meta/MainMenu.h"
#include "game/meta/UI_CityBuild.h"
#include "game/meta/UI_CityBuildReward.h"
#include "game/ui/VxTextNumber.h"
#include "app/AutoplayBot.h"
#include "app/TapButton.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

/// A player past the tutorial: the next level waits behind the lobby. `building` is the
/// building node's saved entries, when given.
fs::path DataPastTheTutorial(const char* building = nullptr) {
    const fs::path data = TempFolder("data");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":"4,0,0,0,0,0"}})";
    if (building) std::ofstream(data / "GlobalSetting.es") << building;
    return data;
}

bool BootAtLobby(GameBoot& game) {
    return game.Start() && game.RunUntil(GameBoot::LobbyTakesTaps, 60 * 20);
}

/// The lobby's city panel and its town, as the scene wires them.
struct City {
    game::MainMenu* lobby = nullptr;
    game::UI_CityBuild* panel = nullptr;
    game::LevelGroundConfig_Main* town = nullptr;
    game::SettingNode_Building* node = nullptr;
};
City FindCity() {
    City c;
    c.lobby = GameBoot::Lobby();
    c.panel = c.lobby ? c.lobby->CityBuild.get() : nullptr;
    c.town = c.panel ? c.panel->Ground.get() : nullptr;
    c.node = game::GlobalSetting::I->Get<game::SettingNode_Building>();
    return c;
}

bool TownShown() {
    game::GameManager* board = GameBoot::Board();
    return board && board->GroundMenu && board->GroundMenu->gameObject()->activeInHierarchy() &&
           !(board->GroundGame && board->GroundGame->gameObject()->activeInHierarchy());
}

/// A frame's pixel as RGB, y up.
std::array<int, 3> Rgb(int x, int y) {
    const auto p = GameBoot::Pixel(x, y);
    return {p[0], p[1], p[2]};
}

AppOptions ShotOptions(const fs::path& data, const fs::path& shots) {
    AppOptions options;
    options.dataDir = data.string();
    options.screenshot = (shots / "unused.png").string();
    if (const char* size = std::getenv("GRIDPARK_E2E_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
    return options;
}

TEST(CityBuildTest, HammersHeldInBuildACityWhoseRewardIsClaimedAndKept) {
    const fs::path data = DataPastTheTutorial();
    const char* keep = std::getenv("GRIDPARK_E2E_SHOTS");  // a folder to keep them in
    const fs::path shots = keep && *keep ? fs::path(keep) : TempFolder("shots");
    const AppOptions options = ShotOptions(data, shots);
    int money = 0;
    {
        GameBoot game(options);
        ASSERT_TRUE(BootAtLobby(game));
        City c = FindCity();
        ASSERT_TRUE(c.lobby && c.panel && c.town && c.node) << "the scene places the panel and wires its town";
        EXPECT_TRUE(TownShown()) << "the town stands behind the lobby, the board's ground away";
        // Half of Harbor Town's first building (8 hammers) paid, hammers from earlier wins;
        // the lobby's refresh shows them.
        c.node->CityId = 0;
        c.node->BuildId = 0;
        c.node->UsingNumber = 4;
        c.node->BuildHammer = 40;
        c.node->Save();
        c.lobby->UpdateInfo();

        ASSERT_TRUE(game.TapLobby("Btn_City"));
        ASSERT_TRUE(game.RunUntil([&] { return c.panel->status == 1 && c.panel->Animation->Interpolation() >= 1 &&
                                               c.lobby->CanClickBtn; }, 120))
            << "the lobby slid away and the panel came in";
        EXPECT_FLOAT_EQ(c.lobby->Animation->Interpolation(), 0);
        if (game::GameGuideLayer* guide = GameBoot::Board()->guideLayer.get()) {
            EXPECT_FLOAT_EQ(guide->guideLayer->alpha(), 0) << "no tutorial hand over the town";
        }
        game.RunUntil([] { return false; }, 5);
        EXPECT_TRUE(game.Screenshot(shots / "city-half.png"));
        game::LevelEvn_ObjRenderBlack* first = c.town->GetCurrentBuilding(*c.node);
        ASSERT_TRUE(first && c.town->camera);
        // Points up the left of the building's front wall, on the screen: at half paid the
        // lower ones stand built, the upper ones are still the ghost.
        constexpr float kWallTop = 1.05f, kBuilt = 0.5f;
        const engine::Vector3 base = first->transform()->position();  // the wall's centre, on the ground
        const auto wall = [](const std::array<int, 3>& p) { return p[0] >= p[1] && p[0] > p[2] + 15; };
        const float fill = first->Min + kBuilt * (first->Max - first->Min);
        int builtBelow = 0, builtAbove = 0, below = 0;
        std::string seen;  // what each point shows, for a failure's message
        for (int i = 0; i < 9; ++i) {
            const float h = 0.05f + (kWallTop - 0.05f) * static_cast<float>(i) / 8.0f;
            const engine::Vector3 at = c.town->camera->WorldToScreenPoint({base.x - 0.6f, h, base.z - 0.56f});
            // The warm wall (red over blue and green) is neither the bluish ghost nor the
            // grass or street behind its checker.
            const auto p = Rgb(static_cast<int>(at.x), static_cast<int>(at.y));
            const bool built = wall(p);
            seen += " " + std::to_string(h) + ":" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," +
                    std::to_string(p[2]);
            if (h < fill - 0.05f) ++below, builtBelow += built;
            if (h > fill + 0.05f) builtAbove += built;
        }
        EXPECT_GE(below, 4);
        EXPECT_EQ(builtBelow, below) << "built below the line at " << fill << ":" << seen;
        EXPECT_EQ(builtAbove, 0) << "not above it:" << seen;
        // The hammers still needed stand at the line, written in white on their badge.
        const engine::Vector3 line = c.town->GetPercentScreenPos(*c.node);
        engine::Vector3 corners[4];
        c.panel->Text_BuildLeft->transform()->parent()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        EXPECT_NEAR((corners[0].y + corners[1].y) / 2, line.y, 3);
        EXPECT_EQ(c.panel->Text_BuildLeft->text(), "4");
        int white = 0;
        for (int y = static_cast<int>(corners[0].y) + 2; y < static_cast<int>(corners[1].y) - 2; ++y)
            for (int x = static_cast<int>(corners[0].x) + 2; x < static_cast<int>(corners[2].x) - 2; ++x) {
                const auto p = Rgb(x, y);
                white += p[0] > 220 && p[1] > 220 && p[2] > 220;
            }
        EXPECT_GT(white, 10) << "the count is drawn";
        EXPECT_EQ(c.panel->Text_Title->text(), "Harbor Town");

        // A finger held on the panel: the hammers fly until the building completes.
        const TapResult at = TapPointOf(c.panel->bg->gameObject(), "bg");
        ASSERT_TRUE(at) << at.error;
        engine::ScriptedInput::Get().Press(at.point);
        ASSERT_TRUE(game.RunUntil([&] { return c.node->BuildId == 1; }, 180));
        game.RunUntil([] { return false; }, 20);
        EXPECT_TRUE(game.Screenshot(shots / "city-smoke.png"));
        engine::ScriptedInput::Get().Release(at.point);
        EXPECT_EQ(c.node->BuildHammer, 36) << "four hammers paid the rest";
        ASSERT_TRUE(game.RunUntil([&] { return c.panel->status == 1; }, 180)) << "the next building scaled in";
        game.RunUntil([] { return false; }, 30);
        EXPECT_TRUE(game.Screenshot(shots / "city-next.png"));

        // The last building of the city, one hammer from done.
        c.node->BuildId = 4;
        c.node->UsingNumber = 23;
        c.lobby->UpdateInfo();
        money = game::GameDefine::money;
        engine::ScriptedInput::Get().Press(at.point);
        ASSERT_TRUE(game.RunUntil([&] { return c.node->CityId == 1; }, 120));
        engine::ScriptedInput::Get().Release(at.point);
        EXPECT_EQ(game::GameDefine::money, money + 300) << "the city's coins";
        game::UI_CityBuildReward* reward = c.panel->BuildReward.get();
        ASSERT_TRUE(game.RunUntil([&] { return reward->gameObject()->activeInHierarchy() &&
                                               reward->Animation->Interpolation() >= 1; }, 240));
        game.Frame();
        EXPECT_TRUE(game.Screenshot(shots / "city-reward.png"));
        EXPECT_EQ(reward->Text_CityName->text(), "Harbor Town");
        // The reward's claim, then the panel's back button, as a player taps them.
        ASSERT_TRUE(game.TapLobby("Btn_Claim"));
        ASSERT_TRUE(game.RunUntil([&] { return c.panel->isRefreshAfterComplete; }, 120));
        EXPECT_FALSE(reward->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(c.panel->Animation->Interpolation(), 1) << "the panel came back under the reward";
        ASSERT_TRUE(game.TapLobby("Btn_BuildHide"));
        ASSERT_TRUE(game.RunUntil([&] { return c.lobby->CanClickBtn && c.lobby->Animation->Interpolation() >= 1; }, 120))
            << "the panel went and the lobby came back";
        EXPECT_EQ(c.panel->status, 0);
        EXPECT_FLOAT_EQ(c.panel->Animation->Interpolation(), 0);
        EXPECT_EQ(c.panel->Text_Title->text(), "Maple Hill");
        ASSERT_TRUE(game.TapLobby("Btn_City"));
        ASSERT_TRUE(game.RunUntil([&] { return c.panel->status == 1 && c.panel->Animation->Interpolation() >= 1; }, 120));
        game.RunUntil([] { return false; }, 10);
        EXPECT_TRUE(game.Screenshot(shots / "city-second.png"));
        money = game::GameDefine::money;
        game.Quit();
    }
    {
        GameBoot game(options);
        ASSERT_TRUE(BootAtLobby(game));
        auto* node = game::GlobalSetting::I->Get<game::SettingNode_Building>();
        EXPECT_EQ(node->CityId, 1);
        EXPECT_EQ(node->BuildId, 0);
        EXPECT_EQ(node->UsingNumber, 0);
        EXPECT_EQ(node->BuildHammer, 35);
        EXPECT_EQ(game::GameDefine::money, money) << "the reward was kept";
        EXPECT_EQ(FindCity().panel->Text_Title->text(), "Maple Hill") << "the lobby shows the saved city";
        EXPECT_TRUE(TownShown());
        ASSERT_TRUE(game.PlayFromLobby());
        EXPECT_FALSE(GameBoot::Board()->GroundMenu->gameObject()->activeInHierarchy()) << "the town is away in a level";
        EXPECT_TRUE(GameBoot::Board()->GroundGame->gameObject()->activeInHierarchy());
    }
    fs::remove_all(data);
    if (!(keep && *keep)) fs::remove_all(shots);
}

// The bot, with hammers enough for Harbor Town's last building, visits the city by taps
// before it plays: builds it, claims the city's reward, goes back and plays; the next stay,
// with too few hammers for Maple Hill's first building, goes straight to play.
TEST(CityBuildTest, TheBotVisitsTheCityWhenItsHammersCoverABuilding) {
    const fs::path data = DataPastTheTutorial(
        R"({"SettingNode_Building_CityId":{"i":0},"SettingNode_Building_BuildId":{"i":4},)"
        R"("SettingNode_Building_UsingNumber":{"i":20},"SettingNode_Building_BuildHammer":{"i":6}})");
    AppOptions options;
    options.dataDir = data.string();
    GameBoot game(options);
    ASSERT_TRUE(BootAtLobby(game));
    auto* node = game::GlobalSetting::I->Get<game::SettingNode_Building>();
    ASSERT_EQ(node->BuildHammer, 6);
    const int money = game::GameDefine::money;
    std::FILE* sink = std::tmpfile();
    ASSERT_TRUE(sink);
    engine::Ref<AutoplayBot> bot = AutoplayBot::Create(2, sink);
    ASSERT_TRUE(game.RunUntil([&] { return !bot || bot->played >= 2 || bot->failed; }, AutoplayBot::kLevelFrameBudget * 3));
    ASSERT_TRUE(bot);
    EXPECT_FALSE(bot->failed);
    std::rewind(sink);
    std::string lines(8192, '\0');
    lines.resize(std::fread(lines.data(), 1, lines.size(), sink));
    std::fclose(sink);
    const size_t second = lines.find("\nlevel ");
    ASSERT_NE(second, std::string::npos) << lines;
    EXPECT_NE(lines.substr(0, second).find(
                  "lobby: tapped Btn_City, held bg, Harbor Town building 5 built, Btn_Claim, Btn_BuildHide, Btn_Play"),
              std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("Btn_City", second), std::string::npos) << "too few hammers for Maple Hill: " << lines;
    EXPECT_EQ(node->CityId, 1);
    EXPECT_EQ(node->BuildId, 0);
    EXPECT_GE(game::GameDefine::money, money + 300) << "the city's coins, and the wins'";
    fs::remove_all(data);
}

}  // namespace
}  // namespace gridpark::e2e
