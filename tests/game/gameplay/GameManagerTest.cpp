/*
 * Plays small levels, written as rows of text plus lists of cars, bombs and obstacles, on a real
 * board. Cells are given as row, then column. A tap on a car selects it and a tap on a free cell
 * sends it there; the move is paid at the start, but the landing and its win check come only as
 * frames run, through Frame or Settle. The bus counts the posted commands and keeps a flow status
 * of 1 for playing, 101 for failed and 102 for won. FillPools has to come before Build when a test
 * needs cars.
 */
#include <gtest/gtest.h>

#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {
namespace {

class GameManagerTest : public BoardFixture {};

/// Stands in for the flow controller, which hands the countdown's command to the board.
struct CountdownRelay {
    // Static because the observer is a plain function with no object to carry the board. It has to
    // be cleared before the board goes away.
    static inline GameManager* board = nullptr;
    static void OnGameCmd(NotifyEvent& e) {
        if (e.Cmd == "GameCountdownOver" && board) board->OnGameEvent(e);
    }
};

TEST_F(GameManagerTest, TapRoundingTakesHalvesToTheEvenCell) {
    auto level = Level({"....", "....", "...."});
    Build(level);
    struct Case {
        // Offsets in cells from startPos, the centre of cell (0,0). x picks the column and z the
        // row, so x 2.5 and z 0.49 give row 0, column 2.
        float x, z;
        Vector2Int cell;
    } cases[] = {
        {0.5f, 0.5f, {0, 0}},  // halfway between column 0 and 1, row 0 and 1: even 0
        {1.5f, 1.5f, {2, 2}},  // halfway between 1 and 2: even 2
        {2.5f, 0.49f, {0, 2}}, {0.51f, 1.0f, {1, 1}},
        {-0.5f, 0.0f, {0, 0}},  // -0.5 rounds to -0, the even neighbour
    };
    for (const auto& c : cases) {
        engine::Vector3 local{board->startPos.x + c.x, 0, board->startPos.z + c.z};
        EXPECT_EQ(board->CellAt(local), c.cell) << c.x << "," << c.z;
    }
}

TEST_F(GameManagerTest, NonSquareBoardPlacesColumnsAlongXAndRowsAlongZ) {
    FillPools();
    auto level = Level({"...", "..P"});
    level.people.push_back({{1, 0}, {1, 2}});
    Build(level);
    // The first cell's centre lies half the board's extent minus half a cell from the middle: (3 -
    // 1) / 2 = 1 along x and (2 - 1) / 2 = 0.5 along z. The car in row 1, column 0 therefore
    // stands at x -1, z -0.5 + 1 = 0.5.
    EXPECT_FLOAT_EQ(board->startPos.x, -1.0f);  // 3 columns of 1
    EXPECT_FLOAT_EQ(board->startPos.z, -0.5f);  // 2 rows of 1
    PoolNode_MoveAgent* car = Agent({1, 0});
    ASSERT_TRUE(car);
    EXPECT_FLOAT_EQ(car->transform()->position().x, -1.0f);
    EXPECT_FLOAT_EQ(car->transform()->position().z, 0.5f);
    ASSERT_TRUE(board->GetParking({1, 2}));
    EXPECT_EQ(board->Parkings.count(level.CellId({1, 2})), 1u);
    ASSERT_EQ(board->Blocks.size(), 5u);  // 2 row labels, then 3 column labels
    EXPECT_EQ(board->Blocks[0]->Content(), "1");
    EXPECT_EQ(board->Blocks[2]->Content(), "A");
    // The label names the car's target, not its place: column 2 is C and row 1 is 2.
    EXPECT_EQ(car->Content(), "C2");
    // Goes from cell to world to screen and back, so swapped rows and columns would show on this 2
    // by 3 board.
    EXPECT_EQ(board->GetClickPos(cam->WorldToScreenPoint(board->CalcPosWorld({1, 2}))), (Vector2Int{1, 2}));
}

TEST_F(GameManagerTest, TapsSelectSwitchUnselectAndIgnoreReservedCells) {
    FillPools();
    auto level = Level({"....", "..PP"}, 10);
    level.people.push_back({{0, 0}, {1, 2}});
    level.people.push_back({{0, 3}, {1, 3}});
    Build(level);

    board->OnTouchBegin({-5000, -5000, 0});  // hits nothing, still starts the level
    EXPECT_EQ(bus.Count("GameStart"), 1);
    Tap({0, 0});
    EXPECT_EQ(board->SelectPos, (Vector2Int{0, 0}));
    EXPECT_TRUE(Agent({0, 0})->isSelect);
    EXPECT_TRUE(board->SelectTarget);
    EXPECT_TRUE(board->SelectEffect && board->SelectEffect->isOutline());
    Tap({0, 3});
    EXPECT_EQ(board->SelectPos, (Vector2Int{0, 3}));
    EXPECT_FALSE(Agent({0, 0})->isSelect);
    // A second tap on the selected car clears the selection, unlike the tap on another car before
    // it, which moves the selection over.
    Tap({0, 3});
    EXPECT_FALSE(board->isSelect());
    EXPECT_FALSE(board->SelectEffect->isOutline());

    Tap({0, 0});
    Tap({0, 2});  // starts a move: (0,2) is reserved until it lands
    Tap({0, 3});
    Tap({0, 2});  // a reserved cell does nothing
    EXPECT_EQ(board->SelectPos, (Vector2Int{0, 3}));
    // Only the one move that started was paid for, 10 - 1 = 9; selecting, switching and the tap on
    // the reserved cell cost nothing.
    EXPECT_EQ(board->MoveCount(), 9);
    EXPECT_EQ(bus.Count("GameStart"), 1);
}

TEST_F(GameManagerTest, NoPathPlaysTheCannotPassEffectsAndCostsNothing) {
    FillPools();
    auto level = Level({".x.", "..."}, 5);
    level.people.push_back({{0, 0}, {0, 2}});
    // This car and the next stand on the two cells beside (0,0), so the first car has no way out
    // to (0,2).
    level.people.push_back({{0, 1}, {0, 1}});
    level.people.push_back({{1, 0}, {1, 0}});
    Build(level);
    const int freeFx = pools->DestoryPool.FreeCount("Effect/Fx_Cant_Pass");
    Tap({0, 0});
    Tap({0, 2});
    EXPECT_EQ(board->MoveCount(), 5);
    EXPECT_FALSE(board->isSelect());
    // One effect has been taken from the pool, which is how the test sees that it was played.
    EXPECT_EQ(pools->DestoryPool.FreeCount("Effect/Fx_Cant_Pass"), freeFx - 1);
}

TEST_F(GameManagerTest, TheMoveThatBringsTheLastCarHomeOnTheLastMoveWins) {
    FillPools();
    auto level = Level({"...", "..P"}, 1);
    level.people.push_back({{0, 2}, {1, 2}});
    Build(level);
    Tap({0, 2});
    Tap({1, 2});
    // The last move is spent while the car is still driving. No fail is posted because the only
    // car is already on its way to its own site, so the landing can decide.
    EXPECT_EQ(board->MoveCount(), 0);
    EXPECT_TRUE(bus.overReasons.empty());
    Settle();
    EXPECT_EQ(bus.Count("GameWin"), 1);
    EXPECT_EQ(bus.status, 102);
}

TEST_F(GameManagerTest, EmptyingTheMovesWithACarAwayFailsAtTheStartOfTheMove) {
    FillPools();
    auto level = Level({"...", "P.P"}, 1);
    level.people.push_back({{0, 0}, {1, 0}});
    level.people.push_back({{0, 2}, {1, 2}});
    Build(level);
    Tap({0, 0});
    Tap({1, 0});
    // Checked before any Settle: the second car is neither home nor on its way there, so with no
    // moves left nothing can save the level.
    ASSERT_EQ(bus.overReasons.size(), 1u);
    EXPECT_EQ(bus.overReasons[0], "MoveOut");
    EXPECT_EQ(bus.status, 101);
}

TEST_F(GameManagerTest, TimerModeNeverCountsMovesAndTheCountdownFailsTheLevel) {
    FillPools();
    // A move cost of 0 is what makes this a timed level; it is set before Build so that the
    // countdown is filled from the move count, 2 * 3 = 6.
    board->MoveCost = 0;
    auto level = Level({"...", "..P"}, 2);
    level.people.push_back({{0, 0}, {1, 2}});
    Build(level);
    EXPECT_EQ(hud->Text_Timer->Time(), 6);  // three seconds a move
    Tap({0, 0});
    board->Begin();
    // Each round drives the selected car to the other of two cells and selects it again once it
    // has landed. That makes three moves in a level of two, and the count must still read 2.
    for (int i = 0; i < 3; ++i) {
        Tap(i % 2 ? Vector2Int{0, 0} : Vector2Int{0, 1});
        Settle();
        Tap(i % 2 ? Vector2Int{0, 0} : Vector2Int{0, 1});
    }
    EXPECT_EQ(board->MoveCount(), 2);
    EXPECT_EQ(hud->Text_Timer->status, UITimerCountDown::Running);
    CountdownRelay::board = board;
    NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd,
                                     EventListenerDelegate(&CountdownRelay::OnGameCmd));
    // The cap of 480 frames lets a countdown that never ends fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 8 * 60 && bus.overReasons.empty(); ++i) Frame();
    // The observer and the pointer are removed before the ASSERT, because a failed ASSERT leaves
    // the test at once and would skip the clean-up.
    NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd,
                                        EventListenerDelegate(&CountdownRelay::OnGameCmd));
    CountdownRelay::board = nullptr;
    ASSERT_EQ(bus.overReasons.size(), 1u);
    EXPECT_EQ(bus.overReasons[0], "TimeOut");
}

TEST_F(GameManagerTest, ALandingWhileFailedPostsTheWinAndPlayGoingOnPostsNoOther) {
    FillPools();
    // Moves: the last car's move uses the last move; its bomb goes off on the same move.
    auto level = Level({"...", "..P"}, 1);
    level.people.push_back({{0, 2}, {1, 2}});
    level.bombs.push_back({{0, 2}, 0});
    Build(level);
    Tap({0, 2});
    Tap({1, 2});
    // Exactly one reason: the spent last move adds no "MoveOut", since the car is heading home.
    ASSERT_EQ(bus.overReasons, (std::vector<std::string>{"Bomb"}));
    Settle();
    EXPECT_EQ(bus.status, 101);
    EXPECT_EQ(bus.Count("GameWin"), 1);  // the landing's win, dropped by the failed flow
    EXPECT_TRUE(board->isWin());         // the flow asks this when play goes on

    // Whether play going on wins is the flow's call: the board itself posts nothing more.
    bus.status = 1;
    board->MoveCountAdd(5);
    board->TimeAdd(10);
    board->Resume();
    EXPECT_EQ(bus.Count("GameWin"), 1);
}

TEST_F(GameManagerTest, ACarDrivingAwayFromItsSiteIsNotHome) {
    FillPools();
    // A starts on its own site and is sent away; B's landing at home must not win.
    auto level = Level({"P....", ".....", "....P"}, 10);
    // Start and target are the same cell, so this car counts as home until it is sent off.
    level.people.push_back({{0, 0}, {0, 0}});
    level.people.push_back({{2, 3}, {2, 4}});
    Build(level);
    Tap({0, 0});
    Tap({2, 1});
    Tap({2, 3});
    Tap({2, 4});
    Frame();
    EXPECT_FALSE(board->isWin()) << "A is on its way";
    Settle();
    // Both cars have landed by now, but A stands at (2,1), away from its site.
    EXPECT_EQ(bus.Count("GameWin"), 0);
    EXPECT_FALSE(board->isWin());
}

TEST_F(GameManagerTest, TwoCarsDrivenHomeOneAfterTheOtherWinOnceAfterTheSecondLands) {
    FillPools();
    auto level = Level({"P....", ".....", "....P"}, 10);
    level.people.push_back({{0, 2}, {0, 0}});
    // B drives three cells and sets off a frame after A, which drives two, so A lands first.
    level.people.push_back({{2, 1}, {2, 4}});
    Build(level);
    Tap({0, 2});
    Tap({0, 0});
    Frame();
    Tap({2, 1});
    Tap({2, 4});
    PoolNode_MoveAgent* a = board->MoveAgents[0].get();
    PoolNode_MoveAgent* b = board->MoveAgents[1].get();
    ASSERT_TRUE(a && b && a->TargetPos == (Vector2Int{0, 0}));
    for (int i = 0; i < 600 && a->status != 0; ++i) Frame();
    ASSERT_EQ(a->status, 0);
    // Without this the zero count below would prove nothing, as B might have landed too.
    ASSERT_EQ(b->status, 1) << "B must still be driving when A lands";
    EXPECT_EQ(bus.Count("GameWin"), 0);
    Settle();
    EXPECT_EQ(bus.Count("GameWin"), 1);
}

TEST_F(GameManagerTest, TheTimePropDoesNotStartACountdownInAMoveLimitedLevel) {
    auto level = Level({"..", ".P"}, 5);
    Build(level);
    auto* timer = hud->Text_Timer.get();
    board->TimeAddWithAnimation(30);
    EXPECT_EQ(timer->status, UITimerCountDown::Stopped);
    // The time is still added, 5 * 3 + 30 = 45; only the countdown stays off.
    EXPECT_EQ(timer->Time(), 45);

    board->MoveCost = 0;
    board->UpdateLevelInfoOnUI();
    board->TimeAddWithAnimation(30);
    EXPECT_EQ(timer->status, UITimerCountDown::Running);
}

TEST_F(GameManagerTest, EmptyPoolsNeverBreakTheBoard) {
    // Nothing preloaded: every draw comes back empty.
    auto level = Level({"...", "..P"}, 3);
    level.people.push_back({{0, 0}, {1, 2}});
    level.bombs.push_back({{0, 0}, 2});
    level.obstacles.push_back({{{0, 2}}, {0, 0}});
    Build(level);
    // Building goes through without a single car object, so the taps and the replay below work on
    // an empty board.
    EXPECT_TRUE(board->MoveAgents.empty());
    Tap({0, 0});
    Tap({1, 1});
    board->Begin();
    board->Replay();
    board->RemoveLevel();
    EXPECT_FALSE(board->isSelect());

    // Only the cars: no models, labels, markers or effects.
    pools->LoadRes("Game/MoveAgent", 2);
    // Gives the preload frames to run in before Build draws a car from the pool.
    for (int i = 0; i < 30; ++i) Frame();
    Build(level);
    ASSERT_EQ(board->MoveAgents.size(), 1u);
    Tap({0, 0});
    EXPECT_TRUE(board->isSelect());  // selected, with no marker, outline or smoke to show
    EXPECT_FALSE(board->SelectTarget);
    Tap({1, 2});
    Settle();
    EXPECT_EQ(bus.Count("GameWin"), 1);
}

TEST_F(GameManagerTest, ReplayPutsEveryCarBackWithGatesClosedAndBombsArmed) {
    FillPools();
    auto level = Level({"...", "P.."}, 10);
    level.people.push_back({{0, 0}, {1, 0}});
    level.people.push_back({{0, 2}, {1, 2}});
    // A count of 4 outlasts the two moves made here, so the bomb does not end the level before the
    // win.
    level.bombs.push_back({{0, 2}, 4});
    level.obstacles.push_back({{{1, 1}}, {0, 0}});
    Build(level);
    Tap({0, 0});
    Tap({1, 0});
    Settle();
    Tap({0, 2});
    Tap({1, 2});
    Settle();
    EXPECT_EQ(bus.Count("GameWin"), 1);
    board->Replay();
    EXPECT_TRUE(Agent({0, 0}) && Agent({0, 2}));
    // The car that parked here must no longer hold the cell, or the board would start with a taken
    // site.
    EXPECT_EQ(board->GridSearch.GetGridStatus({1, 0}), LevelGridSearch::GridStatus::None);
    EXPECT_TRUE(board->GridSearch.GetGrid({1, 1})->isObstacle);
    EXPECT_EQ(Agent({0, 2})->Bomb->Count(), 4);
    EXPECT_TRUE(Agent({0, 2})->Bomb->IsLive);
    EXPECT_TRUE(board->GetParking({1, 0})->IsParking());
    EXPECT_EQ(board->MoveCount(), 10);
    Tap({0, 0});
    // A replay also makes the next touch count as the first one, so GameStart is posted a second
    // time.
    EXPECT_EQ(bus.Count("GameStart"), 2);

    board->RemoveLevel();
    EXPECT_TRUE(board->MoveAgents.empty() && board->Blocks.empty() && board->Parkings.empty());
    // Removing the level has to hand the cars and obstacles back to the pool, not just empty the
    // board's lists.
    EXPECT_EQ(pools->DestoryPool.UsingCount("Game/MoveAgent"), 0);
    EXPECT_EQ(pools->DestoryPool.UsingCount("Game/Obstacle"), 0);
}

TEST_F(GameManagerTest, ABoardWithNoCarsIsWonAtTheFirstLandingCheck) {
    Build(Level({"..", ".."}));
    // Called by hand with no car, as none can land here. With no car away from home the board
    // counts as complete.
    board->OnMoveEnd(nullptr);
    EXPECT_EQ(bus.Count("GameWin"), 1);
}

}  // namespace
}  // namespace game::testing
