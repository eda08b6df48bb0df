/*
 * When the scene wakes, passes the level flow and the board from its two scene references to
 * BindBoard; if either is unset, it returns and leaves them unjoined.
 */
#include "game/gameplay/GameSceneBinder.h"

#include "engine/core/Reflect.h"
#include "game/gameplay/GameBoardBinding.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameManager.h"

namespace game {

GP_REGISTER(GameSceneBinder, "GameSceneBinder", "Game.GameSceneBinder") {
    t.Field("controller", &GameSceneBinder::controller);
    t.Field("board", &GameSceneBinder::board);
}

void GameSceneBinder::Awake() {
    GameController* flow = controller.get();
    GameManager* manager = board.get();
    if (!flow || !manager) return;
    BindBoard(*flow, *manager);
}

}  // namespace game
