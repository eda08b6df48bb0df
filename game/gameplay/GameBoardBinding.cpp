/*
 * Fills the controller's table of board callbacks with lambdas that hold a Ref to the GameManager,
 * looked up again at each call. Once the board is gone, commands do nothing and the three queries
 * answer 0 or false, so the controller needs no check of its own.
 */
#include "game/gameplay/GameBoardBinding.h"

#include "engine/core/Ref.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/UIPropButton.h"

namespace game {

void BindBoard(GameController& controller, GameManager& board) {
    engine::Ref<GameManager> ref(&board);
    // Each call reaches the board only while it exists.
    auto with = [ref](auto&& call) {
        // The arguments are passed on as lvalues, so SetLevelData's by-value parameter is a copy
        // of the shared pointer, and the move inside that lambda empties only the copy.
        return [ref, call](auto&&... args) {
            if (GameManager* m = ref.get()) call(*m, args...);
        };
    };
    GameController::Board& b = controller.manager;
    b.SetLevelData = with([](GameManager& m, std::shared_ptr<const LevelJsonData> level) { m.levelData = std::move(level); });
    b.BuildSpline = with([](GameManager& m) { m.BuildSpline(); });
    b.Begin = with([](GameManager& m) { m.Begin(); });
    b.Replay = with([](GameManager& m) { m.Replay(); });
    b.RemoveLevel = with([](GameManager& m) { m.RemoveLevel(); });
    b.OnGameEvent = with([](GameManager& m, const NotifyEvent& e) { m.OnGameEvent(e); });
    b.GameEnd = with([](GameManager& m) { m.GameEnd(); });
    b.Pause = with([](GameManager& m) { m.Pause(); });
    b.Resume = with([](GameManager& m) { m.Resume(); });
    b.MoveCountAdd = with([](GameManager& m, int moves) { m.MoveCountAdd(moves); });
    b.TimeAdd = with([](GameManager& m, int seconds) { m.TimeAdd(seconds); });
    b.TimeAddWithAnimation = with([](GameManager& m, int seconds, UIPropButton* button) {
        m.TimeAddWithAnimation(seconds, button);
    });
    b.AgentCount = [ref] {
        GameManager* m = ref.get();
        return m ? static_cast<int>(m->MoveAgents.size()) : 0;
    };
    // Counts before returning: the first fail on a board with FailTimes at 0 gives 1, so 0 here
    // means there was no board.
    b.AddFailTime = [ref] {
        GameManager* m = ref.get();
        return m ? ++m->FailTimes : 0;
    };
    b.IsComplete = [ref] {
        GameManager* m = ref.get();
        return m && m->isWin();
    };
}

}  // namespace game
