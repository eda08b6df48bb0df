// One frame of play on the busiest shipped level, with every car that can go driving: the
// game booted headless as the executable boots it, the level laid out on the game scene's
// board, and the cars sent to their targets by taps through the board's camera.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/LevelConfigData.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "tests/e2e/GameBoot.h"

namespace {

using gridpark::e2e::GameBoot;

/// Taps every car that is away, then its target, so as many cars drive at once as can.
int SendCars(game::GameManager& board) {
    engine::Camera* cam = board.camera.get();
    if (!cam) return 0;
    int sent = 0;
    for (const auto& ref : board.MoveAgents) {
        game::PoolNode_MoveAgent* car = ref.get();
        if (!car || car->isArrive()) continue;
        board.OnTouchBegin(cam->WorldToScreenPoint(board.CalcPosWorld(car->Pos)));
        board.OnTouchBegin(cam->WorldToScreenPoint(board.CalcPosWorld(car->TargetPos)));
        if (car->status == 1) ++sent;
        if (board.isSelect()) board.OnTouchBegin(cam->WorldToScreenPoint(board.CalcPosWorld(board.SelectPos)));
    }
    return sent;
}

int Moving(const game::GameManager& board) {
    int n = 0;
    for (const auto& ref : board.MoveAgents)
        if (ref && ref->status == 1) ++n;
    return n;
}

void BM_PlayFrameOnTheBusiestLevel(benchmark::State& state) {
    engine::CapturingLogSink quiet;
    const auto data = std::filesystem::temp_directory_path() / ("gp-playbench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    gridpark::AppOptions options;
    options.dataDir = data.string();
    GameBoot game(options);
    if (!game.Start() || !game.RunUntil([] { return GameBoot::Board() != nullptr; }, 2000)) {
        state.SkipWithError("the game did not boot into its board");
        return;
    }
    game.RunUntil([] { return !GameBoot::Board()->MoveAgents.empty(); }, 600);
    game::GameManager& board = *GameBoot::Board();
    game::LevelConfigData::RegisterLoader();
    auto set = engine::Resources::Load<game::LevelConfigData>("Levels/All_Level_Config");
    const game::LevelJsonData* busiest = nullptr;
    if (set)
        for (const auto& level : set->levelData)
            if (set->IsValid(&level) && (!busiest || level.people.size() > busiest->people.size())) busiest = &level;
    if (!busiest) {
        state.SkipWithError("no valid level in the shipped set");
        return;
    }
    board.RemoveLevel();
    board.levelData = std::make_shared<game::LevelJsonData>(*busiest);
    board.BuildSpline();
    board.ShowGame();
    game.RunUntil([] { return false; }, 30);  // let the pieces settle in

    long frames = 0, moving = 0;
    for (auto _ : state) {
        if (Moving(board) == 0) {
            state.PauseTiming();
            board.Replay();
            game.RunUntil([] { return false; }, 5);
            SendCars(board);
            state.ResumeTiming();
        }
        moving += Moving(board);
        game.Frame();
        ++frames;
    }
    state.counters["cars"] = static_cast<double>(busiest->people.size());
    state.counters["moving_per_frame"] = frames ? static_cast<double>(moving) / static_cast<double>(frames) : 0;
    game.Stop();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_PlayFrameOnTheBusiestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
