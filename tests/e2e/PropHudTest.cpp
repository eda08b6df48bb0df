// The props on the board as a player meets them, booted from content and drawn through the
// offscreen context: the two prop buttons under the board, the drone armed by a tap on its
// button and flying a tapped car home, and the purchase window when none is left.
#include <gtest/gtest.h>

#include <fstream>

#include "app/TapButton.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/VxTextNumber.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "game/gameplay/PropManager.h"
#include "game/gameplay/UIPropButton.h"
#include "game/meta/UIPropBuy.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

constexpr const char* kDroneButton = "GameUI/HUD/PropUI/Prop_UAV";
constexpr const char* kTimeButton = "GameUI/HUD/PropUI/Prop_Time";

/// A data folder whose player stands at Normal level 4 (3 × 4, the first past the tutorial).
fs::path DataAtLevel4() {
    const fs::path data = TempFolder("data");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":"4,0,0,0,0,0"}})";
    return data;
}

bool BoardReady() {
    game::GameController* flow = GameBoot::Controller();
    game::GameManager* board = GameBoot::Board();
    return flow && !flow->LevelLock && board && board->levelData && !board->MoveAgents.empty();
}

struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
ScreenBox BoxOf(const char* path) {
    ScreenBox box;
    const auto* rect = GameBoot::Find<engine::RectTransform>(path);
    if (!rect) return box;
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

/// Boots on level 4 with the player's drones set to `drones`, plays it from the lobby and
/// runs until the drone button takes a finger.
void BootToProps(GameBoot& game, int drones) {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil(BoardReady, 60 * 20));
    ASSERT_NE(game::GlobalSetting::PlayerSetting, nullptr);
    game::GlobalSetting::PlayerSetting->PlayerProp_UAV = drones;
    ASSERT_TRUE(game.PlayFromLobby());
    engine::GameObject* button = GameBoot::Find<engine::RectTransform>(kDroneButton)->gameObject();
    ASSERT_TRUE(game.RunUntil([&] { return TapPointOf(button, "Prop_UAV").ok; }, 60 * 10))
        << TapPointOf(button, "Prop_UAV").error;
    game.Frame();
}

void Tap(GameBoot& game, const char* path) {
    engine::GameObject* go = GameBoot::Find<engine::RectTransform>(path)->gameObject();
    const TapResult tap = TapObject(go, path);
    ASSERT_TRUE(tap) << tap.error;
    game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
    game.Frame();
}

TEST(PropHudTest, TheDroneButtonArmsTheDroneThatFliesATappedCarHomeWithoutAMove) {
    const fs::path data = DataAtLevel4(), shots = TempFolder("shots");
    GameBoot game(ShotOptions(data, shots));
    BootToProps(game, 2);
    game::GameManager* board = GameBoot::Board();

    // Under the board, both buttons on screen, each with its count.
    const Shot hud = Shot::Take(shots / "props-hud.png");
    const float boardBottom = board->camera->WorldToScreenPoint(board->CalcPosWorld({0, 0})).y;
    for (const char* path : {kDroneButton, kTimeButton}) {
        const ScreenBox b = BoxOf(path);
        EXPECT_GE(b.x0, 0) << path;
        EXPECT_LE(b.x1, engine::Screen::width) << path;
        EXPECT_GE(b.y0, 0) << path;
        EXPECT_LT(b.y1, boardBottom) << path << " stands under the bottom row";
        // Its gold count disc is drawn.
        const ScreenBox disc = BoxOf((std::string(path) + "/Count").c_str());
        const int area = static_cast<int>((disc.x1 - disc.x0) * (disc.y1 - disc.y0));
        EXPECT_GT(hud.Count(static_cast<int>(disc.x0), static_cast<int>(disc.y0), static_cast<int>(disc.x1),
                            static_cast<int>(disc.y1), 0xFF, 0xC8, 0x3D, 12),
                  area / 3)
            << path << " count disc";
    }
    const game::UIPropButton* drone = GameBoot::Find<game::UIPropButton>(kDroneButton);
    ASSERT_TRUE(drone && drone->text);
    EXPECT_EQ(drone->text->number(), 2);

    // The tap arms it: the tip slides in with its words.
    Tap(game, kDroneButton);
    ASSERT_TRUE(game.RunUntil([&] { return board->IsPropUsing; }, 10)) << "the drone was not armed";
    EXPECT_EQ(game::GlobalSetting::PlayerSetting->PlayerProp_UAV, 1);
    ASSERT_TRUE(game.RunUntil(
        [] {
            const ScreenBox tip = BoxOf("GameUI/HUD/PropUI/Tip");
            return tip.x1 - tip.x0 > engine::Screen::width * 0.6f;
        },
        60))
        << "the tip never slid in";
    EXPECT_EQ(GameBoot::Find<engine::Text>("GameUI/HUD/PropUI/Tip/Text")->text(), "Tap any ball to remove!");

    // A car away from home, tapped: a drone carries it onto its own site.
    const game::PoolNode_MoveAgent* car = nullptr;
    for (const auto& ref : board->MoveAgents)
        if (ref && !ref->isArrive()) car = ref.get();
    ASSERT_NE(car, nullptr);
    const int moves = board->MoveCount();
    const engine::Vector3 p = board->camera->WorldToScreenPoint(board->CalcPosWorld(car->Pos));
    engine::ScriptedInput::Get().Tap({p.x, p.y});
    ASSERT_TRUE(game.RunUntil([&] { return board->propManager->AnyFlight(); }, 30)) << "no drone took off";
    bool shotMidFlight = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (!shotMidFlight && car->transform()->parent() != board->GroundRoot.get() &&
                car->transform()->parent() != nullptr) {
                Shot::Take(shots / "drone-flight.png");
                shotMidFlight = true;
            }
            return !board->propManager->AnyFlight();
        },
        60 * 20))
        << "the flight never ended";
    EXPECT_TRUE(car->isArrive()) << "the car stands on its own site";
    EXPECT_EQ(board->MoveCount(), moves) << "the drone spends no move";
    EXPECT_FALSE(board->IsPropUsing);
    game.Frame();
    EXPECT_EQ(drone->text->number(), 1);
    Shot::Take(shots / "drone-landed.png");
    KeepShots(shots);
    game.Stop();
    fs::remove_all(data);
    fs::remove_all(shots);
}

TEST(PropHudTest, WithNoDroneLeftItsButtonOpensThePurchaseWindowForTheDrone) {
    const fs::path data = DataAtLevel4(), shots = TempFolder("shots");
    GameBoot game(ShotOptions(data, shots));
    BootToProps(game, 0);
    game::GameManager* board = GameBoot::Board();

    Tap(game, kDroneButton);
    game::UIPropBuy* buy = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            for (const auto& window : game::UIManager::instance->uiList)
                if (auto* w = dynamic_cast<game::UIPropBuy*>(window.get())) buy = w;
            return buy != nullptr;
        },
        60))
        << "the purchase window never opened";
    EXPECT_FALSE(board->IsPropUsing) << "nothing armed without a drone";
    ASSERT_EQ(buy->Datas.size(), 3u) << "the drone's offer: item, count, price";
    EXPECT_EQ(buy->Datas[0], static_cast<int>(game::PropItemID::Prop_UAV));
    game.RunUntil([] { return false; }, 40);  // its opening animation
    Shot::Take(shots / "prop-buy-from-hud.png");
    KeepShots(shots);
    game.Stop();
    fs::remove_all(data);
    fs::remove_all(shots);
}

}  // namespace
}  // namespace gridpark::e2e
