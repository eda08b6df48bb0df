// The "Game" scene from content: after the boot the first level is chosen and built on the
// board, the flow is bound to it, and the camera is fitted so that every cell is on screen.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/gameplay/GameSceneBinder.h"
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
        EXPECT_FLOAT_EQ(board->camera->orthographicSize,
                        game::GameSceneBinder::FitSize(board->levelData->gridNumRows, board->levelData->gridNumColumns,
                                                       board->Space.x, board->Space.z, board->camera->aspect(), 0.75f));

        const game::LevelJsonData& level = *board->levelData;
        for (int r = 0; r < level.gridNumRows; ++r)
            for (int c = 0; c < level.gridNumColumns; ++c) {
                const engine::Vector3 p = board->camera->WorldToScreenPoint(board->CalcPosWorld({r, c}));
                EXPECT_TRUE(p.x > 0 && p.x < engine::Screen::width && p.y > 0 && p.y < engine::Screen::height)
                    << "cell " << r << "," << c << " at " << p.x << "," << p.y;
            }
    }
    fs::remove_all(data);
}

// Every shipped size fits: the widest and the tallest boards keep their margin on screen.
TEST(GameSceneTest, TheCameraFitKeepsEveryShippedSizeOnScreen) {
    const float aspect = 540.0f / 960.0f;
    for (auto [rows, columns] : {std::pair{3, 3}, {8, 8}, {8, 6}, {7, 8}, {5, 5}}) {
        const float size = game::GameSceneBinder::FitSize(rows, columns, 1, 1, aspect, 0.75f);
        EXPECT_GE(size, rows / 2.0f + 0.75f - 1e-4f) << rows << "x" << columns;
        EXPECT_GE(size * aspect, columns / 2.0f + 0.75f - 1e-4f) << rows << "x" << columns;
    }
}

}  // namespace
}  // namespace gridpark::e2e
