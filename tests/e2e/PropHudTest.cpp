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
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/gameplay/LevelGroundConfig_Game.h"
#include "game/gameplay/RoundedRectMesh.h"
#include "game/gameplay/UIPropButton.h"
#include "game/gameplay/UIPropReward.h"
#include "game/meta/UIPropBuy.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

// Boots real levels, drives the prop buttons with scripted touches and checks the result both in
// the game's state and in the pixels drawn. A test writes a data folder for its level, boots,
// plays from the lobby, acts, and then reads object boxes or world points projected to the screen
// to know where to look in a screenshot. Screen coordinates grow upwards, so "under" means a
// smaller y. Waiting is done by running frames until a condition holds or a budget is spent; a
// condition that is constantly false simply runs the whole budget to let an animation finish.
constexpr const char* kDroneButton = "GameUI/HUD/PropUI/Prop_UAV";
constexpr const char* kTimeButton = "GameUI/HUD/PropUI/Prop_Time";

/// A data folder whose player stands at Normal level `id` (4: 3 × 4, the first past the tutorial).
fs::path DataAtLevel(int id = 4) {
    // The level is part of the folder's name, so level 4 uses "data4" and level 140 "data140". The
    // temporary stream closes at the end of its statement, so the preferences are complete on disk
    // before a game boots. For level 4 the stored string is "4,0,0,0,0,0", the first number being
    // the Normal level.
    const fs::path data = TempFolder("data" + std::to_string(id));
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":")" << id << R"(,0,0,0,0,0"}})";
    return data;
}

// The controller can exist before the board does, so each pointer is tested before it is used. The
// cars must be there too, as the drone test picks one of them.
bool BoardReady() {
    game::GameController* flow = GameBoot::Controller();
    game::GameManager* board = GameBoot::Board();
    return flow && !flow->LevelLock && board && board->levelData && !board->MoveAgents.empty();
}

struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// Corner 0 is the lower left and corner 2 the upper right. A path that is not found gives a box of
// zeros, so a caller that polls for a width simply keeps waiting.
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
    // The count is written after the boot has loaded the settings and before the level is entered
    // from the lobby, so the level starts with it.
    game::GlobalSetting::PlayerSetting->PlayerProp_UAV = drones;
    ASSERT_TRUE(game.PlayFromLobby());
    engine::GameObject* button = GameBoot::Find<engine::RectTransform>(kDroneButton)->gameObject();
    // The button exists before it can be tapped. Polling its tap point waits for that moment, and
    // the same call supplies the reason if the wait runs out.
    ASSERT_TRUE(game.RunUntil([&] { return TapPointOf(button, "Prop_UAV").ok; }, 60 * 10))
        << TapPointOf(button, "Prop_UAV").error;
    game.Frame();
}

// Queues a touch on the object, runs until the scripted input has been used up, at most 10 frames,
// and adds one more frame for the game to respond. Callers still wait for the effect they expect,
// since it may take longer.
void Tap(GameBoot& game, const char* path) {
    engine::GameObject* go = GameBoot::Find<engine::RectTransform>(path)->gameObject();
    const TapResult tap = TapObject(go, path);
    ASSERT_TRUE(tap) << tap.error;
    game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
    game.Frame();
}

TEST(PropHudTest, TheDroneButtonArmsTheDroneThatFliesATappedCarHomeWithoutAMove) {
    const fs::path data = DataAtLevel(), shots = TempFolder("shots");
    GameBoot game(ShotOptions(data, shots));
    BootToProps(game, 2);
    game::GameManager* board = GameBoot::Board();

    // Under the board, both buttons on screen, each with its count.
    const Shot hud = Shot::Take(shots / "props-hud.png");
    // Cell {0,0} lies in the bottom row, so its projected height is the line that the tops of the
    // buttons must stay below.
    const float boardBottom = board->camera->WorldToScreenPoint(board->CalcPosWorld({0, 0})).y;
    for (const char* path : {kDroneButton, kTimeButton}) {
        const ScreenBox b = BoxOf(path);
        EXPECT_GE(b.x0, 0) << path;
        EXPECT_LE(b.x1, engine::Screen::width) << path;
        EXPECT_GE(b.y0, 0) << path;
        EXPECT_LT(b.y1, boardBottom) << path << " stands under the bottom row";
        // Its gold count disc is drawn.
        const ScreenBox disc = BoxOf((std::string(path) + "/Count").c_str());
        // A full disc covers about 78% of its square box. Asking for a third in the gold colour
        // leaves room for the digits drawn on top and for blended edges.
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
    // The drone is paid for when it is armed, not when it flies: 2 becomes 1 here, before a car
    // has been chosen.
    EXPECT_EQ(game::GlobalSetting::PlayerSetting->PlayerProp_UAV, 1);
    ASSERT_TRUE(game.RunUntil(
        [] {
            const ScreenBox tip = BoxOf("GameUI/HUD/PropUI/Tip");
            // Width is the sign that the tip is in: on a screen 540 wide its box must pass 324
            // pixels.
            return tip.x1 - tip.x0 > engine::Screen::width * 0.6f;
        },
        60))
        << "the tip never slid in";
    EXPECT_EQ(GameBoot::Find<engine::Text>("GameUI/HUD/PropUI/Tip/Text")->text(), "Tap any ball to remove!");

    // A car away from home, tapped: a drone carries it onto its own site.
    const game::PoolNode_MoveAgent* car = nullptr;
    // There is no break, so the last car that is not yet home is taken. Level 4 must offer at
    // least one, which the assert below checks.
    for (const auto& ref : board->MoveAgents)
        if (ref && !ref->isArrive()) car = ref.get();
    ASSERT_NE(car, nullptr);
    const int moves = board->MoveCount();
    // A car is not a UI object, so its cell is projected through the board's camera and the touch
    // is queued at that pixel.
    const engine::Vector3 p = board->camera->WorldToScreenPoint(board->CalcPosWorld(car->Pos));
    engine::ScriptedInput::Get().Tap({p.x, p.y});
    ASSERT_TRUE(game.RunUntil([&] { return board->propManager->AnyFlight(); }, 30)) << "no drone took off";
    bool shotMidFlight = false;
    // The condition does two jobs on each poll: it photographs the flight once, at the first
    // moment the car hangs from something other than the ground root, and it ends the wait when no
    // flight is left. The flag keeps later polls from taking the picture again, and afterwards
    // proves that the car was really carried.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (!shotMidFlight && car->transform()->parent() != board->GroundRoot.get() &&
                car->transform()->parent() != nullptr) {
                // The drone above the car it carries: its grey arms are drawn there.
                const Shot flight = Shot::Take(shots / "drone-flight.png");
                const engine::Vector3 d = board->camera->WorldToScreenPoint(car->transform()->parent()->position());
                // A point 0.6 world units to the right gives the search radius in pixels at the
                // current zoom. If the two points project to x 270 and 300, r is 30, the searched
                // square is 60 wide and more than 15 arm pixels must be found.
                const engine::Vector3 e = board->camera->WorldToScreenPoint(car->transform()->parent()->position() +
                                                                             engine::Vector3{0.6f, 0, 0});
                const int r = static_cast<int>(e.x - d.x);
                const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
                EXPECT_GT(flight.Count(x - r, y - r, x + r, y + r, 0x5C, 0x6B, 0x82, 12), r / 2)
                    << "the drone's arms around " << x << "," << y;
                shotMidFlight = true;
            }
            return !board->propManager->AnyFlight();
        },
        60 * 20))
        << "the flight never ended";
    EXPECT_TRUE(shotMidFlight) << "the car never hung from a drone";
    EXPECT_TRUE(car->isArrive()) << "the car stands on its own site";
    EXPECT_EQ(board->MoveCount(), moves) << "the drone spends no move";
    EXPECT_FALSE(board->IsPropUsing);
    // The label is read after one more frame, so that it can take over the count that was lowered
    // when the drone was armed.
    game.Frame();
    EXPECT_EQ(drone->text->number(), 1);
    Shot::Take(shots / "drone-landed.png");
    // Keeping the pictures has to come before their folder is removed, and the game is stopped
    // before its data folder goes.
    KeepShots(shots);
    game.Stop();
    fs::remove_all(data);
    fs::remove_all(shots);
}

TEST(PropHudTest, WithNoDroneLeftItsButtonOpensThePurchaseWindowForTheDrone) {
    const fs::path data = DataAtLevel(), shots = TempFolder("shots");
    GameBoot game(ShotOptions(data, shots));
    BootToProps(game, 0);
    game::GameManager* board = GameBoot::Board();

    Tap(game, kDroneButton);
    game::UIPropBuy* buy = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The window list is searched anew on each poll, because the window appears some
            // frames after the tap. The pointer found stays in `buy` for the checks that follow.
            for (const auto& window : game::UIManager::instance->uiList)
                if (auto* w = dynamic_cast<game::UIPropBuy*>(window.get())) buy = w;
            return buy != nullptr;
        },
        60))
        << "the purchase window never opened";
    EXPECT_FALSE(board->IsPropUsing) << "nothing armed without a drone";
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(buy->Datas.size(), 3u) << "the drone's offer: item, count, price";
    EXPECT_EQ(buy->Datas[0], static_cast<int>(game::PropItemID::Prop_UAV));
    game.RunUntil([] { return false; }, 40);  // its opening animation
    Shot::Take(shots / "prop-buy-from-hud.png");
    KeepShots(shots);
    game.Stop();
    fs::remove_all(data);
    fs::remove_all(shots);
}


TEST(PropHudTest, TheOfferPostedOverTheBoardGrowsAtTheCentreThenStandsAtItsPlace) {
    const fs::path data = DataAtLevel(), shots = TempFolder("shots");
    GameBoot game(ShotOptions(data, shots));
    BootToProps(game, 2);
    // Taken before the offer is posted, this is the picture that the finished offer is compared
    // with pixel by pixel at the end.
    const Shot before = Shot::Take({});
    game::PellNotifyMsgHelper::Send_GameCmd_Float("PopUpPropReward", 10);
    game::UIPropReward* offer = GameBoot::Find<game::UIPropReward>("GameUI/HUD/PropUI/Offer");
    ASSERT_NE(offer, nullptr);
    // First it grows at the screen's centre, full size ...
    game.RunUntil([] { return false; }, 36);
    Shot::Take(shots / "prop-offer-centre.png");
    ScreenBox box = BoxOf("GameUI/HUD/PropUI/Offer/ScaleRoot");
    // Dividing by the screen size keeps the check independent of the resolution. At 540 by 960 the
    // box's centre must lie between x 243 and 297 and between y 480 and 576.
    EXPECT_NEAR((box.x0 + box.x1) / 2 / engine::Screen::width, 0.5f, 0.05f);
    EXPECT_NEAR((box.y0 + box.y1) / 2 / engine::Screen::height, 0.55f, 0.05f);
    // The width at the centre is kept as the measure for the later shrink: standing at its place,
    // the offer must be less than half as wide.
    const float big = box.x1 - box.x0;
    EXPECT_GT(big, engine::Screen::width * 0.2f);
    // ... then it stands small at its place above the board, its watch button drawn.
    ASSERT_TRUE(game.RunUntil([&] { return offer->status == 1; }, 120)) << "the offer never stood";
    game.RunUntil([] { return false; }, 30);
    const Shot shot = Shot::Take(shots / "prop-offer.png");
    EXPECT_TRUE(offer->Shown());
    box = BoxOf("GameUI/HUD/PropUI/Offer/ScaleRoot");
    EXPECT_LT(box.x1 - box.x0, big * 0.5f);
    EXPECT_LT((box.x0 + box.x1) / 2, engine::Screen::width * 0.3f);
    EXPECT_GT((box.y0 + box.y1) / 2, engine::Screen::height * 0.6f);
    ASSERT_TRUE(GameBoot::Find<engine::RectTransform>("GameUI/HUD/PropUI/Offer/ScaleRoot/Watch")
                    ->gameObject()
                    ->activeInHierarchy())
        << "the watch button is shown";
    int changed = 0, all = 0;
    for (int y = static_cast<int>(box.y0); y < static_cast<int>(box.y1); ++y)
        for (int x = static_cast<int>(box.x0); x < static_cast<int>(box.x1); ++x) {
            // Pixels off the screen are left out of both counts. A box wholly outside leaves 0 >
            // 0, which fails as it should.
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            const std::uint8_t *p = shot.At(x, y), *q = before.At(x, y);
            // The differences of the three channels are added up, so a shift of 20 in each makes
            // 60 and does not count, while 21 in each makes 63 and does.
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
            ++all;
        }
    EXPECT_GT(changed, all / 3) << "the offer is drawn";
    KeepShots(shots);
    game.Stop();
    fs::remove_all(data);
    fs::remove_all(shots);
}

// The plate sized to a small (3 × 4) and a large (10 × 10) grid, from above and at a slant:
// every grid corner inside the HUD's board area; just inside the plate's rounded corners the
// background shows, on its bottom border between the middle columns the plate.
TEST(PropHudTest, ThePlateIsFramedInTheBoardAreaForASmallAndALargeGridFromAboveAndAtASlant) {
    // Two levels in two views make four separate boots, each with fresh folders. The trace names
    // the combination in a failure message.
    for (int level : {4, 140})
        for (bool orthographic : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(level) + (orthographic ? " from above" : " at a slant"));
            const fs::path data = DataAtLevel(level), shots = TempFolder("shots");
            GameBoot game(ShotOptions(data, shots));
            ASSERT_TRUE(game.Start());
            ASSERT_TRUE(game.RunUntil(BoardReady, 60 * 20));
            game::GameManager* board = GameBoot::Board();
            game::LevelGroundConfig_Game* ground = board->GroundGame.get();
            ASSERT_NE(ground, nullptr);
            if (!orthographic) {
                // The flag alone is not enough: ConfigEvn sets the scene up again from the board,
                // and the camera's own mode is asserted below to show that the change arrived.
                board->isOrthographic = false;
                ground->ConfigEvn(*board);
            }
            ASSERT_TRUE(game.PlayFromLobby());
            game.RunUntil([] { return false; }, 30);
            const Shot shot = Shot::Take(shots / ("plate-" + std::to_string(level) + (orthographic ? "-top" : "-slant") + ".png"));
            const engine::Camera& camera = *board->camera;
            ASSERT_EQ(camera.orthographic, orthographic);

            engine::Vector3 area[4];
            board->GameUI->GameArea->GetWorldCorners(area);
            const game::RoundedRectMesh& grid = *ground->ParkingGridBg;
            const engine::Vector3 g = grid.transform()->position();
            for (float sx : {-0.5f, 0.5f})
                for (float sz : {-0.5f, 0.5f}) {
                    // The grid is centred on its transform, so half its size each way reaches the
                    // corners: a width of 4 puts them 2 to either side. The check allows one pixel
                    // of rounding.
                    const engine::Vector3 p =
                        camera.WorldToScreenPoint(g + engine::Vector3{sx * grid.width, 0, sz * grid.height});
                    EXPECT_TRUE(p.x >= area[0].x - 1 && p.x <= area[2].x + 1 && p.y >= area[0].y - 1 &&
                                p.y <= area[2].y + 1)
                        << "grid corner at " << p.x << "," << p.y;
                }

            // The reference for the background is read from this same picture, two pixels from the
            // screen's edge in the middle column, so no colour has to be fixed in the test.
            const std::uint8_t* sky = shot.At(shot.width / 2, 2);
            auto near = [](const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
                return std::abs(a[0] - b[0]) <= tolerance && std::abs(a[1] - b[1]) <= tolerance &&
                       std::abs(a[2] - b[2]) <= tolerance;
            };
            const game::RoundedRectMesh& plate = *ground->ParkingBg;
            const engine::Vector3 c = plate.transform()->position();
            // A point this far in from both edges lies outside the rounding only if the corner
            // radius is above about 3.41 * 0.03 = 0.10. A smaller radius would put plate colour at
            // these points and fail the check.
            const float inset = 0.03f;
            for (float sx : {-1.f, 1.f})
                for (float sz : {-1.f, 1.f}) {
                    const engine::Vector3 p = camera.WorldToScreenPoint(
                        c + engine::Vector3{sx * (plate.width / 2 - inset), 0, sz * (plate.height / 2 - inset)});
                    EXPECT_TRUE(near(shot.At(static_cast<int>(p.x), static_cast<int>(p.y)), sky, 12))
                        << "the background beyond the rounded corner at " << p.x << "," << p.y;
                }
            // Halfway along the edge there is no rounding, so 0.06 inside it the plate itself must
            // show.
            const engine::Vector3 border =
                camera.WorldToScreenPoint(c + engine::Vector3{0, 0, -(plate.height / 2 - 0.06f)});
            // The wide tolerance makes this the stricter demand: at least one channel has to
            // differ from the background by more than 60.
            EXPECT_FALSE(near(shot.At(static_cast<int>(border.x), static_cast<int>(border.y)), sky, 60))
                << "the plate's border at " << border.x << "," << border.y;
            KeepShots(shots);
            game.Stop();
            fs::remove_all(data);
            fs::remove_all(shots);
        }
}

}  // namespace
}  // namespace gridpark::e2e
