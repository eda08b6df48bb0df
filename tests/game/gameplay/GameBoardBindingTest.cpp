/*
 * Checks the link between a GameController and the board in the scene, first while the board lives
 * and then after it is destroyed. BindBoard connects the two once, and the controller's manager
 * then loads the level, builds the spline and answers questions, with each answer compared to the
 * board's own state.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/GameBoardBinding.h"
#include "game/gameplay/GameController.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {
namespace {

class GameBoardBindingTest : public BoardFixture {};

TEST_F(GameBoardBindingTest, TheControllersBoardCallsReachTheSceneBoardWhileItExists) {
    FillPools();
    auto set = engine::Resources::Load<LevelConfigData>("Levels/All_Level_Config");
    ASSERT_TRUE(set);
    GameController controller;  // only its board calls are used here
    BindBoard(controller, *board);

    // The controller gets a copy of record 0, so the record in the loaded set is not the one in
    // play.
    controller.manager.SetLevelData(std::make_shared<LevelJsonData>(*set->GetFromIndex(0)));
    ASSERT_TRUE(board->levelData);
    controller.manager.BuildSpline();
    board->ShowGame();
    EXPECT_EQ(controller.manager.AgentCount(), static_cast<int>(board->MoveAgents.size()));
    EXPECT_GT(controller.manager.AgentCount(), 0);
    EXPECT_EQ(controller.manager.IsComplete(), board->isWin());
    EXPECT_EQ(controller.manager.AddFailTime(), 1);
    EXPECT_EQ(controller.manager.AddFailTime(), 2);
    EXPECT_EQ(board->FailTimes, 2);

    engine::Destroy(board->gameObject());
    // The fixture's pointer would dangle now. Nothing is bound again, so the calls below go
    // through the link made while the board was alive.
    board = nullptr;
    Frame();
    // The board is gone: every call is a quiet no-op with neutral answers.
    controller.manager.Begin();
    controller.manager.MoveCountAdd(3);
    EXPECT_EQ(controller.manager.AgentCount(), 0);
    EXPECT_FALSE(controller.manager.IsComplete());
    EXPECT_EQ(controller.manager.AddFailTime(), 0);
}

}  // namespace
}  // namespace game::testing
