// The "Game" scene from content: after the boot the first level is chosen and built on the
// board, the flow is bound to it, and the camera is fitted so that every cell lies inside
// the HUD's board area.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/LevelGroundConfig_Game.h"
#include "game/gameplay/LevelJsonData.h"
#include "game/gameplay/PoolNode_GridCell.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

TEST(GameSceneTest, TheFirstLevelIsBuiltAndFramedOnScreen) {
    const fs::path data = TempFolder("data");
    {
        AppOptions options;
        options.dataDir = data.string();
        GameBoot game(options);
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil(
            [] {
                game::GameController* flow = GameBoot::Controller();
                game::GameManager* board = GameBoot::Board();
                return flow && !flow->LevelLock && board && board->levelData;
            },
            60 * 20))
            << "active scene '" << GameBoot::ActiveScene() << "', board " << (GameBoot::Board() != nullptr)
            << ", level " << (GameBoot::Board() && GameBoot::Board()->levelData) << ", controller "
            << (GameBoot::Controller() ? (GameBoot::Controller()->LevelLock ? "locked" : "loaded") : "none");
        game::GameManager* board = GameBoot::Board();
        ASSERT_TRUE(board->levelData && board->camera);
        ASSERT_TRUE(GameBoot::Controller());
        EXPECT_EQ(GameBoot::Controller()->manager.AgentCount(), static_cast<int>(board->MoveAgents.size()))
            << "the flow's board calls reach the scene's board";
        ASSERT_TRUE(board->GameUI && board->GameUI->GameArea);
        engine::Vector3 corners[4];
        board->GameUI->GameArea->GetWorldCorners(corners);
        EXPECT_GT(corners[0].x, 0);
        EXPECT_LT(corners[2].x, engine::Screen::width);

        const game::LevelJsonData& level = *board->levelData;
        for (int r = 0; r < level.gridNumRows; ++r)
            for (int c = 0; c < level.gridNumColumns; ++c) {
                const engine::Vector3 p = board->camera->WorldToScreenPoint(board->CalcPosWorld({r, c}));
                EXPECT_TRUE(p.x > corners[0].x && p.x < corners[2].x && p.y > corners[0].y && p.y < corners[2].y)
                    << "cell " << r << "," << c << " at " << p.x << "," << p.y;
            }
    }
    fs::remove_all(data);
}

// Every shipped size fits its area: the board's width and height both lie inside the view
// part that the area takes, and a small board is never blown up past the smallest view.
TEST(GameSceneTest, TheOrthographicFitKeepsEveryShippedSizeInsideTheArea) {
    const float screenW = 540, screenH = 960, areaW = 480, areaH = 600;
    for (auto [rows, columns] : {std::pair{3, 3}, {8, 8}, {8, 6}, {7, 8}, {5, 5}, {10, 10}}) {
        const float size = game::LevelGroundConfig_Game::OrthographicSize(static_cast<float>(columns),
                                                                          static_cast<float>(rows), areaW, areaH,
                                                                          screenW, screenH);
        const float pixelsPerUnit = screenH / (2 * size);
        EXPECT_LE(columns * pixelsPerUnit, areaW + 1e-3f) << rows << "x" << columns;
        EXPECT_LE(rows * pixelsPerUnit, areaH + 1e-3f) << rows << "x" << columns;
        EXPECT_GE(size, game::LevelGroundConfig_Game::kMinOrthographicSize) << rows << "x" << columns;
    }
}


/// A box on screen, in pixels with y up.
struct ScreenRect {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(float x, float y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
    bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

ScreenRect OnScreen(const engine::Camera& camera, engine::GameObject* go) {
    ScreenRect r;
    for (const engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = renderer->bounds();
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f})
                for (float sz : {-1.f, 1.f}) {
                    const engine::Vector3 p = camera.WorldToScreenPoint(
                        b.center + engine::Vector3{sx * b.extents.x, sy * b.extents.y, sz * b.extents.z});
                    r.Add(p.x, p.y);
                }
    }
    return r;
}

ScreenRect OnScreen(const engine::RectTransform& rect) {
    engine::Vector3 c[4];
    rect.GetWorldCorners(c);
    ScreenRect r;
    for (const auto& p : c) r.Add(p.x, p.y);
    return r;
}

// The tallest shipped board (7 rows of 5) fills the board area's height: its trees, sign and
// row and column labels, which stand outside the grid, must still clear the HUD's buttons
// and level panel above and the prop buttons below, at both phone sizes.
TEST(GameSceneTest, TheTallestBoardsDecorationsAndLabelsClearTheHud) {
    for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const fs::path data = TempFolder("data");
        std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":"31,0,0,0,0,0"}})";
        // Drawn offscreen: the window-less run keeps its default size.
        AppOptions options = ShotOptions(data, data);
        options.width = w;
        options.height = h;
        GameBoot game(options);
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil(
            [] {
                game::GameController* flow = GameBoot::Controller();
                game::GameManager* board = GameBoot::Board();
                return flow && !flow->LevelLock && board && board->levelData && !board->MoveAgents.empty();
            },
            60 * 20));
        ASSERT_TRUE(game.PlayFromLobby());
        game::GameManager* board = GameBoot::Board();
        ASSERT_EQ(board->levelData->gridNumRows, 7);
        ASSERT_EQ(engine::Screen::width, w);
        ASSERT_TRUE(game.RunUntil([&] { return board->GameUI->Active(); }, 60));
        game.Frame();

        std::vector<std::pair<std::string, ScreenRect>> ground;
        for (const char* path : {"Ground/LeftTree", "Ground/RightTree", "Ground/TopBg", "Ground/ParkingBg"}) {
            auto* t = GameBoot::Find<engine::Transform>(path);
            ASSERT_NE(t, nullptr) << path;
            ground.emplace_back(path, OnScreen(*board->camera, t->gameObject()));
        }
        for (const auto& label : board->Blocks)
            if (label) ground.emplace_back("label", OnScreen(*board->camera, label->gameObject()));
        for (const char* path : {"GameUI/HUD/Btn_Back", "GameUI/HUD/Btn_Setting", "GameUI/HUD/LevelPanel",
                                 "GameUI/HUD/PropUI/Prop_UAV", "GameUI/HUD/PropUI/Prop_Time"}) {
            auto* rect = GameBoot::Find<engine::RectTransform>(path);
            ASSERT_NE(rect, nullptr) << path;
            const ScreenRect hud = OnScreen(*rect);
            for (const auto& [name, r] : ground)
                EXPECT_FALSE(r.Overlaps(hud)) << name << " (" << r.x0 << "," << r.y0 << ")-(" << r.x1 << "," << r.y1
                                              << ") overlaps " << path;
        }
        game.Stop();
        fs::remove_all(data);
    }
}

}  // namespace
}  // namespace gridpark::e2e
