#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {
namespace {

class FirstLevelTest : public BoardFixture {};

// The first shipped level, played only by taps through the camera: each car that is away
// is tapped, then its own parking cell, until the bus reports the win.
TEST_F(FirstLevelTest, TheFirstShippedLevelIsWonByTaps) {
    FillPools();
    auto set = engine::Resources::Load<LevelConfigData>("Levels/All_Level_Config");
    ASSERT_TRUE(set);
    const LevelJsonData* first = set->GetFromIndex(0);
    ASSERT_TRUE(first && set->IsValid(first));
    board->levelData = std::make_shared<LevelJsonData>(*first);
    board->BuildSpline();
    board->ShowGame();
    ASSERT_FALSE(board->MoveAgents.empty());

    for (int round = 0; round < 20 && bus.Count("GameWin") == 0; ++round)
        for (const auto& ref : board->MoveAgents) {
            PoolNode_MoveAgent* car = ref.get();
            if (!car || car->isArrive()) continue;
            Tap(car->Pos);
            Tap(car->TargetPos);
            Settle();
            if (board->isSelect()) Tap(board->SelectPos);  // no way yet: let go and try the next
        }
    EXPECT_EQ(bus.Count("GameStart"), 1);
    EXPECT_EQ(bus.Count("GameWin"), 1);
    EXPECT_TRUE(bus.overReasons.empty());
    EXPECT_EQ(bus.status, 102);
}

}  // namespace
}  // namespace game::testing
