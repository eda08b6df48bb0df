/*
 * Checks the pooled pieces of the board: that each loads with its parts, and how cars, bombs,
 * keys, gates, tips and tints behave in play. A board test fills the pools first, describes a
 * small level in text rows and lists, and lets Build lay it out before it touches a piece. Moves
 * then start either with SelectPos and DoMove, which go straight to the board, or with Tap, which
 * goes through selection. Time passes through Frame and Settle, or through a car's own UpdateLogic
 * where exact seconds matter. Results are read from the pieces, the search grid, the pool counts
 * and the bus log.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/gameplay/GateLerp.h"
#include "game/gameplay/PieceTint.h"
#include "game/gameplay/PoolNode_Hammer.h"
#include "game/gameplay/PoolNode_GridCell.h"
#include "game/gameplay/PoolNode_Line.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {
namespace {

class BoardPiecesTest : public BoardFixture {};

TEST_F(BoardPiecesTest, EveryShippedTemplateGivesItsPieceWithItsPartsWired) {
    FillPools(1);
    // These four are loaded here on top of what FillPools brings, one piece of each.
    const std::vector<std::string> more = {"Game/Car/Car_Taxi", "Game/Car/Car_Van", "Game/Hammer",
                                           "Effect/Fx_Smoke"};
    for (const auto& p : more) pools->LoadRes(p, 1);
    for (int i = 0; i < 60; ++i) Frame();

    auto* agent = pools->Get<PoolNode_MoveAgent>("Game/MoveAgent");
    ASSERT_TRUE(agent);
    EXPECT_TRUE(agent->text);
    for (const char* car : {"Game/Car/Car_Sedan", "Game/Car/Car_Taxi", "Game/Car/Car_Van"}) {
        auto* model = pools->Get<PoolNode_MoveModel>(car);
        ASSERT_TRUE(model) << car;
        EXPECT_TRUE(model->EndingCar && model->PointText && model->PointTrail && model->PointLight) << car;
        model->set_isEnding(true);
        EXPECT_TRUE(model->isEnding());
    }
    auto* parking = pools->Get<PoolNode_Parking>("Game/Ground_Parking");
    ASSERT_TRUE(parking && parking->ParkingFlag);
    auto* label = pools->Get<PoolNode_GridCell_Text>("Game/Block_Text");
    ASSERT_TRUE(label && label->text);
    label->set_Content("B");
    EXPECT_EQ(label->Content(), "B");
    auto* bomb = pools->Get<PoolNode_Bomb>("Game/Bomb");
    ASSERT_TRUE(bomb && bomb->Text_Count);
    auto* gate = pools->Get<PoolNode_Obstacle>("Game/Obstacle");
    ASSERT_TRUE(gate && gate->Animation);
    EXPECT_TRUE(pools->Get<PoolNode_Key>("Game/Key"));
    auto* line = pools->Get<PoolNode_Line>("Effect/Fx_Line1");
    ASSERT_TRUE(line && line->lineRenderer);
    // The selection effect has the same node type as the cars, but here the part that matters is
    // its outline, not the car parts checked above.
    auto* select = pools->Get<PoolNode_MoveModel>("Effect/Fx_Car_Select");
    ASSERT_TRUE(select && select->outline);
    select->set_isOutline(true);
    EXPECT_TRUE(select->isOutline());
    select->set_isOutline(false);
    EXPECT_FALSE(select->isOutline());
    EXPECT_TRUE(pools->Get<PoolNode_TweenPlayer>("Effect/Fx_WrongTip"));
    EXPECT_TRUE(pools->Get<PoolNode_RecordTransform>("Effect/Fx_CarSmoke"));
    EXPECT_TRUE(pools->Get<PoolNode_RecordTransform>("Effect/Fx_Car_Light"));
    EXPECT_TRUE(pools->Get<PoolNode_Hammer>("Game/Hammer"));
    // Fetched without a node type, so this proves only that the pool hands out a piece for each
    // path.
    for (const char* fx : {"Effect/Fx_ParkingFrame", "Effect/Fx_Cant_Pass", "Effect/Fx_Error",
                           "Effect/Effect_ParkingTip", "Effect/Fx_Smoke", "Effect/Fx_Emoji_Smile3"})
        EXPECT_TRUE(pools->Get(fx)) << fx;
}

TEST_F(BoardPiecesTest, BombTextIsWrittenOnlyWhenTheCountChanges) {
    FillPools(1);
    auto* bomb = pools->Get<PoolNode_Bomb>("Game/Bomb");
    ASSERT_TRUE(bomb);
    bomb->set_Count(3);
    EXPECT_EQ(bomb->Text_Count->text(), "3");
    // A marker written behind the bomb's back: setting 3 again must leave it standing, while the
    // change to 2 must write over it. Without the marker a needless rewrite of "3" would look the
    // same as none.
    bomb->Text_Count->set_text("x");
    bomb->set_Count(3);
    EXPECT_EQ(bomb->Text_Count->text(), "x");
    bomb->set_Count(2);
    EXPECT_EQ(bomb->Text_Count->text(), "2");
}

TEST_F(BoardPiecesTest, TwoPointMoveIsOneSegmentOfSpaceOverSpeedThenArrival) {
    FillPools();
    auto level = Level({"...", "..."});
    // The first cell is where the car starts, the second its own site, each as row then column. A
    // target of {1, 2} keeps this car away from home when it lands on {0, 1}.
    level.people.push_back({{0, 0}, {1, 2}});
    Build(level);
    PoolNode_MoveAgent* car = Agent({0, 0});
    ASSERT_TRUE(car);
    // DoMove drives the car standing on SelectPos, so setting it here takes the place of the first
    // tap.
    board->SelectPos = {0, 0};
    board->DoMove({0, 1});
    EXPECT_EQ(car->status, 1);
    EXPECT_FLOAT_EQ(car->sliceTime, board->Space.x / board->AgentSpeed);
    // The target is claimed and the start cell freed as soon as the move begins, not on arrival,
    // so a search made during the drive already sees the new state.
    EXPECT_EQ(board->GridSearch.GetGridStatus({0, 1}), LevelGridSearch::GridStatus::MovingTarget);
    EXPECT_EQ(board->GridSearch.GetGridStatus({0, 0}), LevelGridSearch::GridStatus::None);
    car->UpdateLogic(0.1f);
    EXPECT_EQ(car->status, 1);
    car->UpdateLogic(0.15f);  // past the 0.2 s slice: the last segment ends and the car lands
    EXPECT_EQ(car->status, 0);
    EXPECT_EQ(car->Pos, (Vector2Int{0, 1}));
    EXPECT_EQ(board->GridSearch.GetGridStatus({0, 1}), LevelGridSearch::GridStatus::Fill);
    EXPECT_EQ(board->GetAgent({0, 1}), car);
}

// A segment takes about 0.2 s, so a frame of 1 s is long enough for the whole drive. Still, one
// update ends at most one segment: the car stands exactly on the middle point, and the time left
// over is dropped instead of carried on.
TEST_F(BoardPiecesTest, LongFrameEndsTheSegmentAndTheNextStartsFromZero) {
    FillPools();
    auto level = Level({"...", "..."});
    level.people.push_back({{0, 0}, {1, 2}});
    Build(level);
    PoolNode_MoveAgent* car = Agent({0, 0});
    board->SelectPos = {0, 0};
    board->DoMove({0, 2});
    // Start, middle and target: three points make two segments, so the car is still driving after
    // the first one ends.
    ASSERT_EQ(car->Points.size(), 3u);
    car->UpdateLogic(1.0f);
    EXPECT_EQ(car->moveIndex, 1);
    EXPECT_FLOAT_EQ(car->moveTick, 0);
    EXPECT_NEAR(car->transform()->position().x, board->CalcPosWorld({0, 1}).x, 1e-4);
    car->UpdateLogic(0.1f);
    // Counted from zero: with the rest of the long frame carried over, the tick would be far above
    // 0.1.
    EXPECT_FLOAT_EQ(car->moveTick, 0.1f);
    EXPECT_EQ(car->status, 1);
}

TEST_F(BoardPiecesTest, CarStartingHomeIsParkedAndLeavingShowsItsFlagAgain) {
    FillPools();
    auto level = Level({"..P", "..."});
    // Start and site are the same cell, so Build itself has to park this car and put its bomb out.
    // The second car starts one cell off its site, so not every car is home at the start.
    level.people.push_back({{0, 2}, {0, 2}});
    level.people.push_back({{1, 0}, {1, 1}});
    level.bombs.push_back({{0, 2}, 2});
    Build(level);
    PoolNode_MoveAgent* home = Agent({0, 2});
    ASSERT_TRUE(home && home->model && home->Bomb);
    EXPECT_TRUE(home->model->isEnding());
    EXPECT_FALSE(home->Bomb->IsLive);
    // IsParking is false while the site's own car stands on it and true once that car has left.
    EXPECT_FALSE(board->GetParking({0, 2})->IsParking());
    // The label reads as column letter and then row number from 1: column index 2 gives C, row
    // index 0 gives 1.
    EXPECT_EQ(home->Content(), "C1");

    board->SelectPos = {0, 2};
    board->DoMove({0, 0});
    // No frame runs between DoMove and these checks, so the parked look and the site's flag change
    // at the start of the drive.
    EXPECT_FALSE(home->model->isEnding());
    EXPECT_TRUE(board->GetParking({0, 2})->IsParking());
    EXPECT_EQ(home->Bomb->Count(), 2);  // dead: it no longer counts
}

// The smoke of a selection goes half a second after it ends; the next selection that gets the
// same smoke piece keeps it as long as the selection lasts, as the first one did.
TEST_F(BoardPiecesTest, EverySelectionKeepsItsSmokeWhileItLastsHoweverOftenThePieceWasUsed) {
    FillPools(2);
    auto level = Level({"..", "P."});
    level.people.push_back({{0, 0}, {1, 0}});
    Build(level);
    auto hold = [&](float seconds) {
        for (float t = 0; t < seconds; t += kDt) Frame();
    };
    for (int round = 0; round < 4; ++round) {  // each of the two pieces twice
        SCOPED_TRACE("selection " + std::to_string(round + 1));
        Tap({0, 0});
        ASSERT_TRUE(board->isSelect());
        PoolNode_MoveAgent* car = Agent({0, 0});
        // Held longer than the stop delay, so a stop left over from an earlier use of the piece
        // would have time to show.
        hold(1);
        ASSERT_TRUE(car->Smoke);
        EXPECT_TRUE(car->Smoke->isLive);
        // Kept apart from the car's own reference, because the checks after letting go must follow
        // this very piece.
        PoolNode* smoke = car->Smoke.get();
        Tap({0, 0});  // let go
        EXPECT_TRUE(smoke->isLive);
        hold(PoolNode_MoveAgent::kSmokeStopSeconds + 0.1f);
        EXPECT_FALSE(smoke->isLive);
    }
}

TEST_F(BoardPiecesTest, LandingOnAForeignSiteShowsTheWrongTipAndAPlainCellNothing) {
    FillPools();
    auto level = Level({"P..", "..P"});
    level.people.push_back({{0, 1}, {1, 2}});
    Build(level);
    // Tips already out are handed back first, so the counts below start at 0 and show only what
    // the moves add.
    for (auto& tip : board->ParkingErrorTip) tip->Recycle();
    board->ParkingErrorTip.clear();
    EXPECT_EQ(pools->DestoryPool.UsingCount("Effect/Fx_WrongTip"), 0);
    board->SelectPos = {0, 1};
    // {0, 0} is a site, but the car's own is {1, 2}, so landing here is a wrong parking. The next
    // move goes to {1, 0}, which is no site at all.
    board->DoMove({0, 0});
    Settle();
    ASSERT_EQ(Agent({0, 0}), board->MoveAgents[0].get());
    EXPECT_EQ(pools->DestoryPool.UsingCount("Effect/Fx_WrongTip"), 1);
    board->SelectPos = {0, 0};
    board->DoMove({1, 0});
    Settle();
    // The first tip may still be in its hold at this point, so 0 and 1 are both right; 2 would
    // mean that the plain cell raised a tip too.
    EXPECT_LE(pools->DestoryPool.UsingCount("Effect/Fx_WrongTip"), 1);
    for (int i = 0; i < 60; ++i) Frame();  // the tip's hold of 0.5 s runs out
    EXPECT_EQ(pools->DestoryPool.UsingCount("Effect/Fx_WrongTip"), 0);
}

TEST_F(BoardPiecesTest, TheCarriersFirstSearchRunsWithItsGatesClosedThenTheyOpen) {
    FillPools();
    // The key's car at (0,0) is walled in by its own gate at (0,1) and a car at (1,0).
    auto level = Level({"...", "..P"}, 10);
    level.people.push_back({{0, 0}, {1, 2}});
    level.people.push_back({{1, 0}, {1, 1}});
    // The gate cells come first, then the cell of the car that carries their key.
    level.obstacles.push_back({{{0, 1}}, {0, 0}});
    Build(level);
    PoolNode_MoveAgent* carrier = Agent({0, 0});
    ASSERT_TRUE(carrier && carrier->Key);
    ASSERT_EQ(carrier->Key->Obstacles.size(), 1u);
    EXPECT_TRUE(board->GridSearch.GetGrid({0, 1})->isObstacle);
    EXPECT_EQ(carrier->Key->ObstacleArea.x, 0);
    EXPECT_EQ(carrier->Key->ObstacleArea.y, 1);

    Tap({0, 0});
    Tap({0, 2});  // only through its own closed gate: no path, no move
    // A refused move costs nothing: the count stays at the level's 10.
    EXPECT_EQ(board->MoveCount(), 10);
    EXPECT_FALSE(carrier->Key->isGet);

    Tap({1, 0});
    Tap({1, 1});  // the other car goes home, freeing (1,0)
    Settle();
    Tap({0, 0});
    Tap({1, 0});  // the carrier's first move: gates open as it starts
    // Checked without Settle, so the key counts as taken and the gate's cell as free while the
    // carrier may still be driving.
    EXPECT_TRUE(carrier->Key->isGet);
    EXPECT_FALSE(board->GridSearch.GetGrid({0, 1})->isObstacle);
    EXPECT_FLOAT_EQ(carrier->Key->transform()->localScale().x, 0);
}

TEST_F(BoardPiecesTest, AGateCellIsNeverADestination) {
    FillPools();
    auto level = Level({"...", "..P"}, 10);
    level.people.push_back({{0, 0}, {1, 2}});
    level.people.push_back({{1, 0}, {1, 0}});
    // The key belongs to the car at {1, 0}, which never moves, so the gate stays closed. The way
    // over {0, 1} is free, which leaves the gate on the target itself as the reason for the
    // refusal.
    level.obstacles.push_back({{{0, 2}}, {1, 0}});
    Build(level);
    Tap({0, 0});
    Tap({0, 2});
    EXPECT_EQ(board->MoveCount(), 10);
    EXPECT_EQ(Agent({0, 0})->status, 0);
}

TEST_F(BoardPiecesTest, BombOfThreeSurvivesThreeMovesAndFailsOnTheFourth) {
    FillPools();
    auto level = Level({"....", "...P"}, 20);
    level.people.push_back({{0, 0}, {1, 3}});
    level.people.push_back({{1, 0}, {1, 0}});
    level.bombs.push_back({{0, 0}, 3});
    Build(level);
    PoolNode_MoveAgent* car = Agent({0, 0});
    ASSERT_TRUE(car->Bomb);
    EXPECT_EQ(car->Bomb->Count(), 3);
    Tap({0, 0});  // the first tap starts the level
    // The hops go back and forth between two plain cells, so the car never reaches its site at {1,
    // 3} and its bomb stays live.
    const Vector2Int hops[] = {{0, 1}, {0, 2}, {0, 1}, {0, 2}};
    Vector2Int at{0, 0};
    for (int i = 0; i < 3; ++i) {
        // On the first pass the car is already selected by the tap that started the level; a
        // second tap would let it go.
        if (i > 0) Tap(at);
        Tap(hops[i]);
        Settle();
        at = hops[i];
        // Counts run 2, 1, 0 over the three moves. Reaching 0 is not yet a loss; the next move
        // made at 0 is.
        EXPECT_EQ(car->Bomb->Count(), 2 - i);
    }
    EXPECT_TRUE(bus.overReasons.empty());
    Tap(at);
    Tap(hops[3]);
    ASSERT_EQ(bus.overReasons.size(), 1u);
    EXPECT_EQ(bus.overReasons[0], "Bomb");
}

TEST_F(BoardPiecesTest, BombCountsTheMoveThatTakesItsOwnCarHomeThenDies) {
    FillPools();
    auto level = Level({"..", ".P"}, 20);
    level.people.push_back({{0, 1}, {1, 1}});
    level.people.push_back({{0, 0}, {1, 0}});
    level.bombs.push_back({{0, 1}, 1});
    Build(level);
    PoolNode_MoveAgent* car = Agent({0, 1});
    Tap({0, 1});
    Tap({1, 1});  // home on move 1: the bomb counts to 0 and dies on arrival
    Settle();
    EXPECT_EQ(car->Bomb->Count(), 0);
    EXPECT_FALSE(car->Bomb->IsLive);
    // Two more moves by the other car: a bomb still live at 0 would end the game on the first of
    // them. Neither cell is that car's site, so the level is not won in between.
    Tap({0, 0});
    Tap({0, 1});
    Settle();
    Tap({0, 1});
    Tap({0, 0});
    Settle();
    EXPECT_TRUE(bus.overReasons.empty());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Reads the colour a piece is really drawn with, from the property block of its first renderer. If
// no colour was set there, the result is a fully transparent black, which no opaque colour equals.
engine::Color TintOf(const PieceTint* tint) {
    engine::MaterialPropertyBlock block;
    tint->renderers.at(0)->GetPropertyBlock(block);
    return block.GetColor(engine::ShaderProperty::ToId("_Color"), engine::Color(0, 0, 0, 0));
}

TEST_F(BoardPiecesTest, EachKeySharesItsOwnColourWithItsGates) {
    FillPools();
    auto level = Level({"....", "...."}, 10);
    level.people.push_back({{0, 0}, {0, 0}});
    level.people.push_back({{0, 3}, {0, 3}});
    // Keys are numbered in the order of these entries: the pair of gates takes colour and symbol
    // 0, the single gate takes 1.
    level.obstacles.push_back({{{1, 0}, {1, 1}}, {0, 0}});
    level.obstacles.push_back({{{1, 3}}, {0, 3}});
    Build(level);
    PoolNode_Key* first = Agent({0, 0})->Key.get();
    PoolNode_Key* second = Agent({0, 3})->Key.get();
    ASSERT_TRUE(first && second && first->tint && second->tint);
    EXPECT_EQ(TintOf(first->tint.get()), PieceTint::KeyColor(0));
    EXPECT_EQ(TintOf(second->tint.get()), PieceTint::KeyColor(1));
    // Without this, the checks around it would also pass if both keys looked alike.
    EXPECT_NE(PieceTint::KeyColor(0), PieceTint::KeyColor(1));
    for (const auto& gate : first->Obstacles) EXPECT_EQ(TintOf(gate->tint.get()), PieceTint::KeyColor(0));
    EXPECT_EQ(TintOf(second->Obstacles.at(0)->tint.get()), PieceTint::KeyColor(1));
    // The symbol as well: colour is never the only clue.
    EXPECT_EQ(first->tint->marks.at(0)->text(), PieceTint::KeySymbol(0));
    EXPECT_EQ(first->Obstacles.at(1)->tint->marks.at(0)->text(), PieceTint::KeySymbol(0));
    EXPECT_EQ(second->Obstacles.at(0)->tint->marks.at(0)->text(), PieceTint::KeySymbol(1));
    EXPECT_NE(PieceTint::KeySymbol(0), PieceTint::KeySymbol(1));
}

TEST_F(BoardPiecesTest, EveryCarOfABoardHasAPaintOfItsOwnAndALabelInkThatReadsOnIt) {
    FillPools(9);
    auto level = Level({".........", "........."}, 10);
    // Nine cars side by side, each with its site in the cell below.
    for (int c = 0; c < 9; ++c) level.people.push_back({{0, c}, {1, c}});
    Build(level);
    ASSERT_EQ(board->MoveAgents.size(), 9u);
    for (size_t i = 0; i < board->MoveAgents.size(); ++i) {
        const PoolNode_MoveAgent* car = board->MoveAgents[i].get();
        ASSERT_TRUE(car->model && car->text) << i;
        EXPECT_EQ(car->paint, PieceTint::CarColor(static_cast<int>(i))) << i;
        // Compares each car with those before it, so every pair is checked once: 36 pairs for nine
        // cars.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(car->paint, board->MoveAgents[j]->paint) << i << " and " << j;
        auto* tint = car->model->gameObject()->GetComponent<PieceTint>();
        ASSERT_TRUE(tint) << i;
        // The paint field alone could be right while the model still shows another colour, so the
        // renderer is asked too.
        EXPECT_EQ(TintOf(tint), car->paint) << i;
        // Text on its own colour at the accessibility rule's ratio for body text.
        EXPECT_GE(PieceTint::Contrast(car->text->color, car->paint), 4.5f) << i;
    }
}

TEST_F(BoardPiecesTest, ALabelLongerThanItsCarShrinksToTheCarsWidth) {
    FillPools(1);
    auto* car = pools->Get<PoolNode_MoveAgent>("Game/MoveAgent");
    ASSERT_TRUE(car && car->text);
    car->set_Content("C3");
    // "C3" fits without shrinking, so this is the full size that the long label must go below and
    // the last one must return to.
    const float size = car->text->fontSize;
    EXPECT_LE(car->text->layout().bounds().width, car->text->rectSize.x);
    car->set_Content("AB10");
    EXPECT_LT(car->text->fontSize, size);
    // The layout is rebuilt at the new font size before its width is measured; the factor below
    // leaves room for rounding.
    car->text->ForceMeshUpdate();
    EXPECT_LE(car->text->layout().bounds().width, car->text->rectSize.x * 1.001f);
    car->set_Content("D4");  // a short one again gets the template's size back
    EXPECT_FLOAT_EQ(car->text->fontSize, size);
}

TEST_F(BoardPiecesTest, AGateDrawsItsBarrierBackAndItsLockAwayWhenItsKeyIsTaken) {
    FillPools();
    auto level = Level({"...", "..."}, 10);
    level.people.push_back({{0, 0}, {0, 0}});
    level.people.push_back({{1, 2}, {1, 2}});
    level.obstacles.push_back({{{0, 2}}, {1, 2}});
    Build(level);
    PoolNode_Obstacle* gate = Agent({1, 2})->Key->Obstacles.at(0).get();
    auto* look = gate->gameObject()->GetComponent<GateLerp>();
    ASSERT_TRUE(look && look->bar && look->lockMark);
    EXPECT_EQ(look->bar->localScale(), engine::Vector3::One());
    // The carrier moves one cell, which takes the key; the frames after it let the gate's
    // animation run to its end.
    Tap({1, 2});
    Tap({1, 1});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(look->bar->localScale().x, look->openScale.x, 1e-4f);
    EXPECT_NEAR(look->lockMark->localScale().x, 0, 1e-4f);
    board->Replay();  // closed again at once
    EXPECT_EQ(look->bar->localScale(), engine::Vector3::One());
    EXPECT_EQ(look->lockMark->localScale(), engine::Vector3::One());
}

TEST_F(BoardPiecesTest, ABombGoingOffShowsItsExplosionWhereItIs) {
    FillPools();
    auto level = Level({"....", "...."}, 10);
    level.people.push_back({{0, 0}, {1, 3}});
    level.people.push_back({{1, 0}, {1, 2}});
    // A bomb already at 0, on a car that stays where it is: the first move of the other car sets
    // it off, so moves of any car count for it.
    level.bombs.push_back({{1, 0}, 0});
    Build(level);
    // Free count and bomb position are noted before the move, since the explosion takes a piece
    // from the pool and must appear at the place the bomb had then.
    const int free = pools->DestoryPool.FreeCount("Effect/Fx_Bomb");
    const engine::Vector3 at = Agent({1, 0})->Bomb->transform()->position();
    Tap({0, 0});
    Tap({0, 1});
    ASSERT_EQ(bus.overReasons, std::vector<std::string>{"Bomb"});
    EXPECT_EQ(pools->DestoryPool.FreeCount("Effect/Fx_Bomb"), free - 1);
    // The pool's list of pieces handed out gives the very explosion that was taken, so its place
    // can be compared with the bomb's.
    const auto& taken = pools->DestoryPool.usingData.at("Effect/Fx_Bomb");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_LT((taken[0]->transform()->position() - at).Magnitude(), 1e-4f);
}

}  // namespace
}  // namespace game::testing
