// bench/GridSearchBench.cpp
// One path search on a full 10 x 10 board: a snake of cars leaves a single winding lane
// from one corner to the other, so the search opens every free cell before it arrives.
#include <benchmark/benchmark.h>

#include "game/gameplay/LevelGridSearch.h"
#include "game/gameplay/LevelJsonData.h"

namespace {

game::LevelJsonData SnakeBoard() {
    game::LevelJsonData level;
    level.gridNumRows = 10;
    level.gridNumColumns = 10;
    level.grid.assign(100, 0);
    // Walls of cars on every odd row, each with one gap at alternating ends.
    for (int x = 1; x < 10; x += 2)
        for (int y = 0; y < 10; ++y) {
            bool gap = ((x / 2) % 2 == 0) ? y == 9 : y == 0;
            if (!gap) level.people.push_back({{x, y}, {x, y}});
        }
    return level;
}

void BM_FindPathFull10x10(benchmark::State& state) {
    game::LevelGridSearch search;
    search.Init(game::LevelGridSearch::kPoolCount);
    search.Build(SnakeBoard());
    for (auto _ : state) {
        search.FindPath({0, 0}, {9, 9});
        benchmark::DoNotOptimize(search.Path.data());
    }
    state.counters["path"] = static_cast<double>(search.Path.size());
}
BENCHMARK(BM_FindPathFull10x10);

void BM_FindPathOpen10x10(benchmark::State& state) {
    game::LevelJsonData level;
    level.gridNumRows = 10;
    level.gridNumColumns = 10;
    level.grid.assign(100, 0);
    game::LevelGridSearch search;
    search.Init(game::LevelGridSearch::kPoolCount);
    search.Build(level);
    for (auto _ : state) {
        search.FindPath({0, 0}, {9, 9});
        benchmark::DoNotOptimize(search.Path.data());
    }
}
BENCHMARK(BM_FindPathOpen10x10);

}  // namespace

BENCHMARK_MAIN();
