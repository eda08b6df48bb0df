// The "Game" scene from content: after the boot the first level is chosen and built on the
// board, the flow is bound to it, and the camera is fitted so that every cell lies inside
// the HUD's board area.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/LevelGroundConfig_Game.h"
#include "game/gameplay/LevelJsonData.h"
#include "tests/e2e/GameBoot.h"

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

}  // namespace
}  // namespace gridpark::e2e
