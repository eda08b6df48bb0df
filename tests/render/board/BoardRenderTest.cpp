// The board drawn offscreen on a small fixture level: places and colour differences, not a
// golden image.
#include "game/gameplay/PieceTint.h"
#include "tests/render/board/BoardRenderFixture.h"

namespace game::testing {
namespace {

class BoardLookTest : public BoardRenderTest {
protected:
    /// Three cars with targets of their own, a key with two gates on the car at row 1,
    /// column E, and a bomb on the car at row 2, column A (rows from the bottom: the first
    /// string is row 1).
    void BuildFixture() {
        FillPools(10);
        LevelJsonData level = Level({"P....", ".....", ".....", "..P.P"}, 9);
        level.people = {{{0, 4}, {3, 4}}, {{1, 0}, {0, 0}}, {{2, 2}, {3, 2}}};
        level.obstacles.push_back({{{1, 3}, {2, 3}}, {0, 4}});
        level.bombs.push_back({{1, 0}, 3});
        Build(level);
        // A margin for the labels beside the grid, as the HUD's board area leaves in the game.
        cam->orthographicSize = 5.5f;
        board->Begin();  // the first tap's "GameStart": the not-home hints fade away
        for (int i = 0; i < 20; ++i) Frame();
        Render();
    }
    engine::Color32 GroundAt(Vector2Int emptyCell) const { return PixelAt(board->CalcPosWorld(emptyCell)); }
};

TEST_F(BoardLookTest, EachCarShowsItsOwnPaintOnTheGroundAndItsLabelOnIt) {
    BuildFixture();
    const engine::Color32 ground = GroundAt({1, 1});
    ASSERT_EQ(board->MoveAgents.size(), 3u);
    for (const auto& ref : board->MoveAgents) {
        const PoolNode_MoveAgent* car = ref.get();
        const engine::Vector3 at = board->CalcPosWorld(car->Pos);
        const engine::Color32 paint(car->paint);
        EXPECT_GT(Distance(paint, ground), 60) << car->Content();
        const auto body = Patch(at, 0.34f);
        EXPECT_GT(CountNear(body, paint), static_cast<int>(body.size()) / 4)
            << car->Content() << ": the car's paint at its cell";
        // The label lies on the roof, in the ink that reads on the paint.
        const auto label = Patch(at + engine::Vector3{0, 0, -0.05f}, 0.16f);
        EXPECT_GE(CountNear(label, engine::Color32(PieceTint::InkOn(car->paint))), 6)
            << car->Content() << ": no label pixels on the car";
        EXPECT_GE(CountNear(label, paint), 6) << car->Content() << ": the label hides the car";
    }
    // Three cars, three colours.
    EXPECT_GT(Distance(engine::Color32(board->MoveAgents[0]->paint), engine::Color32(board->MoveAgents[1]->paint)), 60);
    EXPECT_GT(Distance(engine::Color32(board->MoveAgents[1]->paint), engine::Color32(board->MoveAgents[2]->paint)), 60);
}

TEST_F(BoardLookTest, RowAndColumnLabelsStandBesideTheGrid) {
    BuildFixture();
    const int rows = board->levelData->gridNumRows, columns = board->levelData->gridNumColumns;
    ASSERT_EQ(board->Blocks.size(), static_cast<size_t>(rows + columns));
    const engine::Vector3 first = cam->WorldToScreenPoint(board->CalcPosWorld({0, 0}));
    const engine::Vector3 next = cam->WorldToScreenPoint(board->CalcPosWorld({1, 1}));
    const float cell = next.x - first.x;
    for (size_t i = 0; i < board->Blocks.size(); ++i) {
        const engine::Vector3 world = board->Blocks[i]->transform()->position();
        const engine::Vector3 p = cam->WorldToScreenPoint(world);
        if (static_cast<int>(i) < rows)
            EXPECT_LT(p.x, first.x - cell / 2) << "row label " << i << " is left of the first column";
        else
            EXPECT_LT(p.y, first.y - cell / 2) << "column label " << i << " is under the first row";
        EXPECT_GE(CountNear(Patch(world, 0.2f), {255, 255, 255, 255}), 5)
            << "label '" << board->Blocks[i]->Content() << "' drew no text";
    }
}

TEST_F(BoardLookTest, ABombShowsItsCountAndAGateChangesWhenItsKeyIsCarriedOff) {
    BuildFixture();
    PoolNode_Bomb* bomb = Agent({1, 0})->Bomb.get();
    ASSERT_TRUE(bomb);
    const auto badge = Patch(bomb->transform()->position(), 0.14f);
    EXPECT_GE(CountNear(badge, {255, 255, 255, 255}), 4) << "the bomb's count";
    EXPECT_GE(CountNear(badge, {0xB3, 0x26, 0x1E, 255}), 10) << "the bomb's body";

    const engine::Vector3 gate = board->CalcPosWorld({1, 3});
    const auto closed = Patch(gate, 0.45f);
    Tap({0, 4});  // the key's carrier drives off: its gates open
    Tap({0, 2});
    Settle();
    for (int i = 0; i < 30; ++i) Frame();
    Render();
    const auto open = Patch(gate, 0.45f);
    ASSERT_EQ(open.size(), closed.size());
    int changed = 0;
    for (size_t i = 0; i < open.size(); ++i) changed += Distance(open[i], closed[i]) > 40;
    EXPECT_GT(changed, static_cast<int>(open.size()) / 5) << "the open gate looks like the closed one";
    // An open gate reads as free road: mostly the colour of an empty cell.
    EXPECT_GT(CountNear(open, GroundAt({1, 1})), static_cast<int>(open.size()) / 2);
}

}  // namespace
}  // namespace game::testing
