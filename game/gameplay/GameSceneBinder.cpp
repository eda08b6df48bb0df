#include "game/gameplay/GameSceneBinder.h"

#include <algorithm>
#include <utility>

#include "engine/core/Reflect.h"
#include "game/gameplay/GameBoardBinding.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelJsonData.h"

namespace game {

GP_REGISTER(GameSceneBinder, "GameSceneBinder", "Game.GameSceneBinder") {
    t.Field("controller", &GameSceneBinder::controller);
    t.Field("board", &GameSceneBinder::board);
    t.Field("margin", &GameSceneBinder::margin);
}

void GameSceneBinder::Awake() {
    GameController* flow = controller.get();
    GameManager* manager = board.get();
    if (!flow || !manager) return;
    BindBoard(*flow, *manager);
    // The camera follows the level size: fitted right after the board is laid out.
    auto build = std::move(flow->manager.BuildSpline);
    engine::Ref<GameSceneBinder> self(this);
    flow->manager.BuildSpline = [build = std::move(build), self] {
        if (build) build();
        if (const GameSceneBinder* binder = self.get()) binder->FitCamera();
    };
}

float GameSceneBinder::FitSize(int rows, int columns, float spaceX, float spaceZ, float aspect, float margin) {
    const float halfHeight = spaceZ * static_cast<float>(rows) / 2 + margin;
    const float halfWidth = spaceX * static_cast<float>(columns) / 2 + margin;
    return std::max(halfHeight, aspect > 0 ? halfWidth / aspect : halfWidth);
}

void GameSceneBinder::FitCamera() const {
    const GameManager* manager = board.get();
    if (!manager || !manager->camera || !manager->levelData) return;
    const LevelJsonData& level = *manager->levelData;
    engine::Camera& cam = *manager->camera;
    cam.orthographicSize =
        FitSize(level.gridNumRows, level.gridNumColumns, manager->Space.x, manager->Space.z, cam.aspect(), margin);
}

}  // namespace game
