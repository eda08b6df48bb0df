// The city panel and the town in the whole game: placed and opened as the lobby will place
// and open them, hammers held in through the event system until a building and then a city
// complete, the reward claimed and the panel left, looked at offscreen, and the progress
// found again after a restart.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_Building.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/meta/LevelEvn_ObjRenderBlack.h"
#include "game/meta/LevelGroundConfig_Main.h"
#include "game/meta/UI_CityBuild.h"
#include "game/meta/UI_CityBuildReward.h"
#include "game/ui/VxTextNumber.h"
#include "app/TapButton.h"
#include "engine/ui/Image.h"
#include "game/framework/PoolManager.h"
#include "engine/core/Time.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

bool BootToBoard(GameBoot& game) {
    return game.Start() && game.RunUntil(
                               [] {
                                   game::GameController* flow = GameBoot::Controller();
                                   return flow && !flow->LevelLock && game::UIManager::instance &&
                                          !game::UIManager::instance->DisableUITouch();
                               },
                               60 * 20);
}

/// The town behind and the city panel over it, as the lobby shows them: the board's camera
/// and the HUD away.
struct City {
    game::LevelGroundConfig_Main* town = nullptr;
    game::UI_CityBuild* panel = nullptr;
    game::SettingNode_Building* node = nullptr;
};
City PlaceCity(GameBoot& game) {
    City c;
    if (auto* board = GameBoot::Board()) {
        if (board->camera) board->camera->gameObject()->SetActive(false);
        if (board->GameUI) board->GameUI->set_Active(false);
    }
    c.town = engine::Resources::Load<engine::Template>("Game/Ground_Menu")->Instantiate()->GetComponent<game::LevelGroundConfig_Main>();
    engine::GameObject* canvas = engine::GameObject::Create("LobbyCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    c.panel = engine::Resources::Load<engine::Template>("UI/Widget/UI_CityBuild")
                  ->Instantiate(canvas->transform())
                  ->GetComponent<game::UI_CityBuild>();
    c.panel->Ground = c.town;
    c.node = game::GlobalSetting::I->Get<game::SettingNode_Building>();
    game.Frame();
    return c;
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
    const fs::path data = TempFolder("data");
    const char* keep = std::getenv("GRIDPARK_E2E_SHOTS");  // a folder to keep them in
    const fs::path shots = keep && *keep ? fs::path(keep) : TempFolder("shots");
    const AppOptions options = ShotOptions(data, shots);
    int money = 0;
    {
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        City c = PlaceCity(game);
        ASSERT_TRUE(c.town && c.panel && c.node);
        // Nothing of Harbor Town's first building (8 hammers) paid, hammers from earlier wins.
        c.node->CityId = 0;
        c.node->BuildId = 0;
        c.node->UsingNumber = 0;
        c.node->BuildHammer = 40;
        c.panel->UpdateBuildInfo();
        c.panel->Show();
        game.RunUntil([] { return false; }, 30);
        game::LevelEvn_ObjRenderBlack* first = c.town->GetCurrentBuilding(*c.node);
        ASSERT_TRUE(first && c.town->camera);
        // Points up the left of the building's front wall, on the screen: at half paid the
        // lower ones stand built, the upper ones are still the ghost.
        constexpr float kWallTop = 1.05f, kBuilt = 0.5f;
        std::array<engine::Vector3, 9> points{};
        std::array<float, 9> heights{};
        const engine::Vector3 base = first->transform()->position();  // the wall's centre, on the ground
        for (size_t i = 0; i < points.size(); ++i) {
            heights[i] = 0.05f + (kWallTop - 0.05f) * static_cast<float>(i) / 8.0f;
            points[i] = c.town->camera->WorldToScreenPoint({base.x - 0.6f, heights[i], base.z - 0.56f});
        }
        c.node->UsingNumber = 4;
        c.panel->UpdateBuildInfo();
        game.RunUntil([] { return false; }, 5);
        EXPECT_TRUE(game.Screenshot(shots / "city-half.png"));
        // The wall's warm colour (red over blue and green) is neither the bluish ghost nor the
        // grass or street behind its checker.
        const auto wall = [](const std::array<int, 3>& p) { return p[0] >= p[1] && p[0] > p[2] + 15; };
        const float fill = first->Min + kBuilt * (first->Max - first->Min);
        int builtBelow = 0, builtAbove = 0, below = 0;
        std::string seen;  // what each point shows, for a failure's message
        for (size_t i = 0; i < points.size(); ++i) {
            const auto p = Rgb(static_cast<int>(points[i].x), static_cast<int>(points[i].y));
            const bool built = wall(p);
            seen += " " + std::to_string(heights[i]) + ":" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," +
                    std::to_string(p[2]);
            if (heights[i] < fill - 0.05f) ++below, builtBelow += built;
            if (heights[i] > fill + 0.05f) builtAbove += built;
        }
        EXPECT_GE(below, 4);
        EXPECT_EQ(builtBelow, below) << "built below the line at " << fill << ":" << seen;
        EXPECT_EQ(builtAbove, 0) << "not above it:" << seen;
        const engine::Vector3 line = c.town->GetPercentScreenPos(*c.node);
        // The hammers still needed stand at the line, written in white on their badge.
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
        c.panel->UpdateBuildInfo();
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
        // Claimed and left as the lobby's "Btn_Claim" and "Btn_BuildHide" will.
        c.panel->CloseReward(c.panel->Animation->AnimationTo(1, game::UI_CityBuild::kClaimSeconds));
        ASSERT_TRUE(game.RunUntil([&] { return c.panel->isRefreshAfterComplete; }, 120));
        c.panel->Hide();
        ASSERT_TRUE(game.RunUntil([&] { return c.panel->status == 0; }, 60));
        EXPECT_EQ(c.panel->Text_Title->text(), "Maple Hill");
        c.panel->Show();
        game.RunUntil([] { return false; }, 30);
        EXPECT_TRUE(game.Screenshot(shots / "city-second.png"));
        money = game::GameDefine::money;
        game.Quit();
    }
    {
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        auto* node = game::GlobalSetting::I->Get<game::SettingNode_Building>();
        EXPECT_EQ(node->CityId, 1);
        EXPECT_EQ(node->BuildId, 0);
        EXPECT_EQ(node->UsingNumber, 0);
        EXPECT_EQ(node->BuildHammer, 35);
        EXPECT_EQ(game::GameDefine::money, money) << "the reward was kept";
    }
    fs::remove_all(data);
    if (!(keep && *keep)) fs::remove_all(shots);
}

}  // namespace
}  // namespace gridpark::e2e
