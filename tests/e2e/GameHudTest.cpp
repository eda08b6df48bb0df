// The HUD and the tutorial of the "Game" scene as a player meets them, booted from content:
// texts on screen, a move counted down on screen, the hand over the cell to tap.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameGuideLayer.h"
#include "game/gameplay/GameUIBase.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

/// A data folder whose player stands at Normal level `id`.
fs::path DataAtLevel(int id) {
    const fs::path data = TempFolder("data");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":")" << id << R"(,0,0,0,0,0"}})";
    return data;
}

bool BoardReady() {
    game::GameController* flow = GameBoot::Controller();
    game::GameManager* board = GameBoot::Board();
    return flow && !flow->LevelLock && board && board->levelData && !board->MoveAgents.empty();
}

/// True when the object is drawn: active, not faded out, and its rectangle on screen.
bool OnScreen(const engine::Component* c) {
    if (!c || !c->gameObject()->activeInHierarchy()) return false;
    if (engine::CanvasGroup::EffectiveAlpha(c->gameObject()) <= 0) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(c->transform());
    if (!rect) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= engine::Screen::width &&
           corners[2].y <= engine::Screen::height && corners[2].x > corners[0].x;
}

void TapCell(const game::GameManager& board, game::Vector2Int cell) {
    const engine::Vector3 p = board.camera->WorldToScreenPoint(board.CalcPosWorld(cell));
    engine::ScriptedInput::Get().Tap({p.x, p.y});
}

TEST(GameHudTest, TheHudShowsTheLevelAndTheMovesLeftAndAMoveCountsDownOnScreen) {
    const fs::path data = DataAtLevel(4);
    {
        AppOptions options;
        options.dataDir = data.string();
        GameBoot game(options);
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil(BoardReady, 60 * 20));
        ASSERT_TRUE(game.PlayFromLobby());
        game::GameManager* board = GameBoot::Board();
        game::GameUIBase* hud = board->GameUI.get();
        ASSERT_TRUE(game.RunUntil([&] { return hud->Active(); }, 60)) << "the HUD never showed";
        ASSERT_TRUE(hud->Text_Level && hud->Text_MoveCount && hud->Text_Timer);
        EXPECT_TRUE(OnScreen(hud->Text_Level.get()));
        EXPECT_EQ(hud->Text_Level->text(), "Level 5");  // the player counts from 1
        EXPECT_TRUE(OnScreen(hud->Text_MoveCount.get()));
        EXPECT_FALSE(hud->Text_Timer->gameObject()->activeInHierarchy()) << "a level on moves shows no countdown";
        const int moves = board->levelData->moveCount;
        EXPECT_EQ(hud->Text_MoveCount->text(), "Moves " + std::to_string(moves));
        for (const char* button : {"GameUI/HUD/Btn_Back", "GameUI/HUD/Btn_Setting"})
            EXPECT_TRUE(OnScreen(GameBoot::Find<engine::RectTransform>(button))) << button;
        // Once the loading screen is gone nothing covers the HUD's buttons.
        engine::GameObject* back = GameBoot::Find<engine::RectTransform>("GameUI/HUD/Btn_Back")->gameObject();
        ASSERT_TRUE(game.RunUntil([&] { return TapPointOf(back, "Btn_Back").ok; }, 60 * 10))
            << TapPointOf(back, "Btn_Back").error;

        // One move through the screen: a car, then a free neighbour.
        const game::PoolNode_MoveAgent* car = nullptr;
        game::Vector2Int free{-1, -1};
        for (const auto& ref : board->MoveAgents) {
            for (game::Vector2Int d : {game::Vector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const game::Vector2Int n{ref->Pos.x + d.x, ref->Pos.y + d.y};
                if (board->VerifyPos(n) &&
                    board->GridSearch.GetGridStatus(n) == game::LevelGridSearch::GridStatus::None &&
                    !board->GridSearch.GetGrid(n)->isObstacle) {
                    car = ref.get();
                    free = n;
                    break;
                }
            }
            if (car) break;
        }
        ASSERT_TRUE(car);
        TapCell(*board, car->Pos);
        game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
        TapCell(*board, free);
        game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
        game.Frame();
        EXPECT_EQ(hud->Text_MoveCount->text(), "Moves " + std::to_string(moves - 1));
    }
    fs::remove_all(data);
}

// Levels 0 to 2 are the tutorial: the hand stands over each step's cell in turn, and a tap
// anywhere else does nothing.
TEST(GameHudTest, TheTutorialLevelsShowTheHandOnTheCellToTap) {
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        const fs::path data = DataAtLevel(id);
        {
            AppOptions options;
            options.dataDir = data.string();
            GameBoot game(options);
            ASSERT_TRUE(game.Start());
            ASSERT_TRUE(game.RunUntil(BoardReady, 60 * 20));
            game::GameManager* board = GameBoot::Board();
            game::GameGuideLayer* guide = board->guideLayer.get();
            ASSERT_TRUE(guide) << "the board has no tutorial layer";
            ASSERT_TRUE(game.RunUntil([&] { return guide->isGuide && guide->CurrentPos.x >= 0; }, 30));
            // The loading bar runs on to its end over the laid-out board; taps wait for it to go.
            ASSERT_TRUE(game.RunUntil([] { return !GameBoot::LoadingOpen(); }, 120));
            ASSERT_TRUE(guide->hand && guide->HandGroup);
            auto handOverCell = [&] {
                const engine::Vector3 cell = board->camera->WorldToScreenPoint(board->CalcPosWorld(guide->CurrentPos));
                const engine::Vector3 hand = guide->hand->transform()->position();
                return std::abs(hand.x - cell.x) < 1 && std::abs(hand.y - cell.y) < 1 &&
                       engine::CanvasGroup::EffectiveAlpha(guide->HandGroup->gameObject()) > 0.99f;
            };
            EXPECT_TRUE(handOverCell());
            ASSERT_FALSE(guide->guideData.empty());
            const game::Vector2Int first{guide->guideData[0].GroupId.at(0), guide->guideData[0].GroupId.at(1)};
            EXPECT_EQ(guide->CurrentPos, first);

            // A tap on another cell is refused; the step's cell selects its car and moves the hand on.
            const game::Vector2Int other{first.x, (first.y + 1) % board->levelData->gridNumColumns};
            TapCell(*board, other);
            game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
            EXPECT_FALSE(board->isSelect());
            EXPECT_EQ(guide->StepId, 0);
            TapCell(*board, first);
            game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
            EXPECT_TRUE(board->isSelect());
            EXPECT_EQ(guide->StepId, 1);
            if (guide->guideData.size() > 1) {
                EXPECT_EQ(guide->CurrentPos, (game::Vector2Int{guide->guideData[1].GroupId.at(0),
                                                               guide->guideData[1].GroupId.at(1)}));
                EXPECT_TRUE(handOverCell());
            }
        }
        fs::remove_all(data);
    }
}

}  // namespace
}  // namespace gridpark::e2e
