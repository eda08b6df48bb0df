// Loading the "Game" scene again keeps one touch catcher: the one kept across loads. A tap on
// a car then reaches the new board exactly once.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/foundation/VxTouchHelper.h"
#include "game/framework/SceneHelper.h"
#include "game/gameplay/GameGuideLayer.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

int CatchersIn(engine::Scene* scene) {
    int n = 0;
    if (!scene) return 0;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        n += static_cast<int>(root->GetComponentsInChildren<game::VxTouchHelper>(true).size());
    return n;
}

int Catchers() {
    engine::SceneManager& scenes = engine::SceneManager::Get();
    int n = CatchersIn(scenes.dontDestroyOnLoadScene());
    for (int i = 0; i < scenes.sceneCount(); ++i) n += CatchersIn(scenes.GetSceneAt(i));
    return n;
}

bool BoardReady() {
    game::GameController* flow = GameBoot::Controller();
    game::GameManager* board = GameBoot::Board();
    return flow && !flow->LevelLock && board && board->levelData && !board->MoveAgents.empty();
}

TEST(SceneReloadTest, ReloadingTheGameSceneTwiceLeavesOneCatcherAndOneTap) {
    const fs::path data = TempFolder("data");
    {
        engine::CapturingLogSink log;  // before the boot: the game's log writes to it
        AppOptions options;
        options.dataDir = data.string();
        GameBoot game(options);
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil(BoardReady, 60 * 20));
        game::VxTouchHelper* first = game::VxTouchHelper::I.get();
        ASSERT_TRUE(first);

        for (int reload = 0; reload < 2; ++reload) {
            game::SceneHelper::LoadScene("Game");
            game.Frame();
            ASSERT_TRUE(game.RunUntil(BoardReady, 60 * 20)) << "reload " << reload;
        }
        EXPECT_EQ(Catchers(), 1);
        EXPECT_EQ(game::VxTouchHelper::I.get(), first);

        game::GameManager* board = GameBoot::Board();
        // The first level is the tutorial: its hand shows the car's cell a frame after the layout.
        ASSERT_TRUE(board->guideLayer);
        ASSERT_TRUE(game.RunUntil([&] { return board->guideLayer->CurrentPos.x >= 0; }, 10));
        const game::Vector2Int car = board->MoveAgents.front()->Pos;
        const engine::Vector3 p = board->camera->WorldToScreenPoint(board->CalcPosWorld(car));
        log.Clear();
        engine::ScriptedInput::Get().Tap({p.x, p.y});
        ASSERT_TRUE(game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 60));
        game.Frame();
        int clicks = 0;
        for (const auto& e : log.Entries())
            if (e.message.find("Click Pos=") != std::string::npos) ++clicks;
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(board->isSelect());
        EXPECT_EQ(board->SelectPos, car);
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace gridpark::e2e
