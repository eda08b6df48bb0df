// The drone prop on the board: flights onto the car's own site, swaps, the entry side, the
// win after the fly-off, flights ended by the level, and a pool with too few drones.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "game/gameplay/PropManager.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {
namespace {

// Adds a prop manager with a small fleet of drones to the board fixture. Tests arm and tap through
// Drone, then step frames by hand or through Land, and compare the grid's cell states with the
// cars' places before and after.
class PropDroneTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        FillPools();
        auto* root = engine::GameObject::Create("PropManager");
        props = root->AddComponent<PropManager>();
        // The drones have to be children of the manager before Init runs, since the tests expect
        // propUAVList to hold all of them afterwards. Each one gets its own hook as ObjPoint.
        for (int i = 0; i < kDrones; ++i) {
            auto* drone = engine::GameObject::Create("UAV", root->transform());
            auto* logic = drone->AddComponent<PropLogic_UAV>();
            logic->ObjPoint = engine::GameObject::Create("Hook", drone->transform())->transform();
        }
        board->propManager = props;
        props->Init(*board);
    }
    /// Arms the drone and taps the car.
    void Drone(Vector2Int car) {
        // Sets the armed state directly, with no button involved. A launch clears IsPropUsing
        // again and a refused one leaves it set, which is how the tests tell the two apart.
        board->IsPropUsing = true;
        board->PropId = PropManager::kUavId;
        Tap(car);
    }
    /// Frames until no drone flies (at most `seconds`).
    void Land(float seconds = 20) {
        // The limit counts simulated time in steps of kDt, so a flight that never ends fails the
        // test instead of hanging it.
        for (float t = 0; t < seconds && props->AnyFlight(); t += kDt) Frame();
        // A fatal assertion in a helper returns from the helper only; the calling test goes on to
        // its own checks.
        ASSERT_FALSE(props->AnyFlight()) << "a drone still flies";
    }
    // Enough for two swaps at once, as a swap takes two drones and a single flight takes one.
    static constexpr int kDrones = 4;
    PropManager* props = nullptr;
};

TEST_F(PropDroneTest, ADroneBringsTheCarHomeWithoutAMoveOrABombTick) {
    auto level = Level({"....", "..P."}, 10);
    // The first pair is the cell the car stands on, the second the site it belongs to.
    level.people.push_back({{0, 0}, {1, 2}});
    level.people.push_back({{0, 3}, {1, 3}});
    level.bombs.push_back({{0, 3}, 3});
    Build(level);
    PoolNode_MoveAgent* car = Agent({0, 0});
    ASSERT_TRUE(car && Agent({0, 3}) && Agent({0, 3})->Bomb);
    // Read before the flight and compared after it, because a driven move would have lowered the
    // count.
    const int bomb = Agent({0, 3})->Bomb->Count();
    Drone({0, 0});
    EXPECT_FALSE(board->IsPropUsing);
    EXPECT_EQ(props->propLogicList.size(), 1u);
    // The grid changes at launch, not at landing: the start cell is free and the site is reserved
    // while the car is still in the air.
    EXPECT_EQ(board->GridSearch.GetGridStatus({0, 0}), LevelGridSearch::GridStatus::None);
    EXPECT_EQ(board->GridSearch.GetGridStatus({1, 2}), LevelGridSearch::GridStatus::MovingTarget);
    EXPECT_TRUE(hud->isDisableButton);
    Land();
    EXPECT_EQ(Agent({1, 2}), car);
    EXPECT_EQ(car->Pos, (Vector2Int{1, 2}));
    EXPECT_EQ(car->transform()->parent(), board->GroundRoot.get());
    EXPECT_NEAR(car->transform()->position().x, board->CalcPosWorld({1, 2}).x, 1e-4f);
    EXPECT_EQ(board->MoveCount(), 10);
    EXPECT_EQ(Agent({0, 3})->Bomb->Count(), bomb);
    EXPECT_EQ(props->propUAVList.Left(), kDrones);
    EXPECT_FALSE(hud->isDisableButton);
    // The second car is still away from its own site, so bringing the first one home does not
    // finish the level.
    EXPECT_EQ(bus.Count("GameWin"), 0);
}

TEST_F(PropDroneTest, ASwapCarriesEachCarOntoTheOthersCellAndKeepsTheTargetReserved) {
    auto level = Level({"....", "..PP"}, 10);
    level.people.push_back({{0, 0}, {1, 2}});  // A: its site holds B
    level.people.push_back({{1, 2}, {1, 3}});  // B
    level.people.push_back({{0, 3}, {1, 3}});  // C, free to drive
    Build(level);
    PoolNode_MoveAgent *a = Agent({0, 0}), *b = Agent({1, 2}), *c = Agent({0, 3});
    ASSERT_TRUE(a && b && c);
    Drone({0, 0});
    // One drone for each car. B goes to A's old cell, not to its own site at (1, 3).
    EXPECT_EQ(props->propLogicList.size(), 2u);
    EXPECT_EQ(board->GridSearch.GetGridStatus({1, 2}), LevelGridSearch::GridStatus::MovingTarget);
    // Unlike in a single flight, the start cell is not freed, because B is going to land there.
    EXPECT_EQ(board->GridSearch.GetGridStatus({0, 0}), LevelGridSearch::GridStatus::MovingTarget);
    // Another car cannot drive into the target while the drones fly.
    Tap({0, 3});
    Tap({1, 2});
    EXPECT_EQ(c->status, 0) << "the move into the reserved cell was refused";
    Land();
    EXPECT_EQ(Agent({1, 2}), a);
    EXPECT_EQ(Agent({0, 0}), b);
    EXPECT_EQ(b->Pos, (Vector2Int{0, 0}));
    EXPECT_EQ(board->MoveCount(), 10);
}

TEST_F(PropDroneTest, TheDroneEntersBeyondTheFarScreenEdgeAboveTheGround) {
    auto level = Level({"......", "P....P"});
    level.people.push_back({{0, 0}, {1, 5}});  // left of the centre
    level.people.push_back({{0, 5}, {1, 0}});  // right of it
    Build(level);
    struct Case {
        Vector2Int car;
        float side;  ///< +1: from beyond the right edge
    } cases[] = {{{0, 0}, 1}, {{0, 5}, -1}};
    for (const auto& c : cases) {
        PoolNode_MoveAgent* car = Agent(c.car);
        ASSERT_TRUE(car);
        Drone(c.car);
        ASSERT_FALSE(props->propLogicList.empty());
        const PropLogic_UAV* drone = props->propLogicList.back().get();
        const float edge = props->area.Center.x + c.side * props->area.Width / 2;
        // Multiplying by the side lets one comparison serve both cases. For side 1 the start must
        // lie right of the right edge; for side -1 the sign flips, and it must lie left of the
        // left edge.
        EXPECT_GT(c.side * (drone->startPoint.x - edge), 0) << "car " << c.car.ToString();
        EXPECT_GT(drone->startPoint.y, 1) << "car " << c.car.ToString();
        // Projects the start through the camera, a check that does not depend on the manager's own
        // idea of the visible area.
        const engine::Vector3 onScreen = cam->WorldToScreenPoint(drone->startPoint);
        EXPECT_TRUE(onScreen.x < 0 || onScreen.x > static_cast<float>(engine::Screen::width));
        // The next case takes the last entry of the flight list, so this flight has to be over
        // first.
        Land();
    }
}

TEST_F(PropDroneTest, TheLastCarBroughtHomeWinsAfterTheFlyOff) {
    auto level = Level({"..", ".P"});
    level.people.push_back({{0, 0}, {1, 1}});
    Build(level);
    board->OnTouchBegin({-5000, -5000, 0});  // the level starts
    Drone({0, 0});
    bool landedBeforeWin = false;
    for (float t = 0; t < 20 && props->AnyFlight(); t += kDt) {
        Frame();
        // Stays true once a single frame has shown the car on its site, the drone still flying and
        // no win posted.
        if (Agent({1, 1}) && props->AnyFlight()) landedBeforeWin = landedBeforeWin || bus.Count("GameWin") == 0;
        if (props->AnyFlight()) {
            EXPECT_EQ(bus.Count("GameWin"), 0) << "won before the drone flew off";
        }
    }
    EXPECT_TRUE(landedBeforeWin);
    EXPECT_EQ(bus.Count("GameWin"), 1);
}

TEST_F(PropDroneTest, RemovingOrReplayingTheLevelEndsEveryFlight) {
    auto level = Level({"....", "..PP"}, 10);
    level.people.push_back({{0, 0}, {1, 2}});
    level.people.push_back({{1, 2}, {1, 3}});
    Build(level);
    Drone({0, 0});
    for (int i = 0; i < 60; ++i) Frame();  // lifted, on its way
    board->Replay();
    EXPECT_TRUE(props->propLogicList.empty());
    EXPECT_EQ(props->propUAVList.Left(), kDrones);
    EXPECT_FALSE(hud->isDisableButton);
    // Ten times as many frames as the flight was given, so a leftover tween or callback of the
    // ended flight would have time to move a car.
    for (int i = 0; i < 600; ++i) Frame();
    PoolNode_MoveAgent *a = Agent({0, 0}), *b = Agent({1, 2});
    ASSERT_TRUE(a && b) << "the replayed layout stands";
    EXPECT_EQ(a->Pos, (Vector2Int{0, 0}));
    EXPECT_EQ(a->transform()->parent(), board->GroundRoot.get());
    EXPECT_NEAR(a->transform()->position().x, board->CalcPosWorld({0, 0}).x, 1e-4f);
    EXPECT_EQ(board->GridSearch.GetGridStatus({0, 1}), LevelGridSearch::GridStatus::None);

    // A second flight after the replay shows that the returned drones can be used again, and puts
    // RemoveLevel to the same test.
    Drone({0, 0});
    for (int i = 0; i < 60; ++i) Frame();
    board->RemoveLevel();
    EXPECT_TRUE(props->propLogicList.empty());
    EXPECT_EQ(props->propUAVList.Left(), kDrones);
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(bus.Count("GameWin"), 0);
}

TEST_F(PropDroneTest, ASwapThatFindsTooFewDronesIsRefusedAndTheButtonsWaitForTheLastFlight) {
    auto level = Level({"......", "..PPPP", "P....."}, 10);
    level.people.push_back({{0, 0}, {1, 2}});  // swaps with the next
    level.people.push_back({{1, 2}, {1, 3}});
    level.people.push_back({{0, 1}, {1, 4}});  // swaps with the next
    level.people.push_back({{1, 4}, {1, 5}});
    level.people.push_back({{0, 5}, {2, 0}});  // a long single flight
    Build(level);
    // Leave three drones: the first swap takes two, the second swap finds one.
    props->propUAVList.Get();
    Drone({0, 0});
    ASSERT_EQ(props->propLogicList.size(), 2u);
    Drone({0, 1});
    EXPECT_TRUE(board->IsPropUsing) << "the prop stays armed";
    EXPECT_EQ(props->propLogicList.size(), 2u);
    EXPECT_EQ(Agent({0, 1})->Pos, (Vector2Int{0, 1}));
    // The refusal happens before any cell is touched: both still read as filled by their cars, not
    // as freed or reserved.
    EXPECT_EQ(board->GridSearch.GetGridStatus({0, 1}), LevelGridSearch::GridStatus::Fill);
    EXPECT_EQ(board->GridSearch.GetGridStatus({1, 4}), LevelGridSearch::GridStatus::Fill);
    // The last drone still takes a single flight.
    Drone({0, 5});
    ASSERT_EQ(props->propLogicList.size(), 3u);
    EXPECT_FALSE(board->IsPropUsing);
    // The buttons rest until the last drone is back, not the first.
    bool restedAfterSwap = false;
    for (float t = 0; t < 20 && props->AnyFlight(); t += kDt) {
        Frame();
        // A single remaining flight means both drones of the swap are back and only the long one
        // is still out. That is the moment when buttons released too early would show.
        if (props->propLogicList.size() == 1) restedAfterSwap = restedAfterSwap || hud->isDisableButton;
    }
    EXPECT_TRUE(restedAfterSwap);
    EXPECT_FALSE(hud->isDisableButton);
    EXPECT_EQ(Agent({2, 0})->TargetPos, (Vector2Int{2, 0}));
}

}  // namespace
}  // namespace game::testing
