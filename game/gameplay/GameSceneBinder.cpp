#include "game/gameplay/GameSceneBinder.h"

#include <utility>

#include "engine/core/Reflect.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/gameplay/GameBoardBinding.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameGuideLayer.h"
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
    auto build = std::move(flow->manager.BuildSpline);
    engine::Ref<GameSceneBinder> self(this);
    flow->manager.BuildSpline = [build = std::move(build), self] {
        if (build) build();
        if (const GameSceneBinder* binder = self.get()) binder->PlayAfterLayout();
    };
}

void GameSceneBinder::PlayAfterLayout() const {
    const GameManager* manager = board.get();
    if (!manager) return;
    // A tutorial level shows itself at layout; every other one waits for the play command.
    if (manager->guideLayer && manager->guideLayer->isGuide) return;
    PellNotifyMsgHelper::Send_GameCmd("GameCmd_Play");
}

}  // namespace game
