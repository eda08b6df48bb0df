// One frame of play on the busiest shipped level, with every car that can go driving: the
// game booted headless as the executable boots it, the level laid out on the game scene's
// board, and the cars sent to their targets by taps through the board's camera.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BusiestLevel.h"
#include "engine/core/Log.h"
#include "tests/e2e/GameBoot.h"

namespace {

using gridpark::e2e::GameBoot;
using namespace gridpark::bench;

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
    const auto busiest = BusiestLevel();
    if (!busiest) {
        state.SkipWithError("no valid level in the shipped set");
        return;
    }
    ShowLevel(board, busiest);
    game.RunUntil([] { return false; }, 30);  // let the pieces settle in

    long frames = 0, moving = 0;
    long long allocations = 0;  // inside game.Frame() only, not the paused replays
    for (auto _ : state) {
        if (Moving(board) == 0) {
            state.PauseTiming();
            board.Replay();
            game.RunUntil([] { return false; }, 5);
            SendCars(board);
            state.ResumeTiming();
        }
        moving += Moving(board);
        const long long before = ::bench::AllocationCount();
        game.Frame();
        allocations += ::bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["cars"] = static_cast<double>(busiest->people.size());
    state.counters["moving_per_frame"] = frames ? static_cast<double>(moving) / static_cast<double>(frames) : 0;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    game.Stop();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_PlayFrameOnTheBusiestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
