// bench/LevelCheckBench.cpp
// The level checker over the shipped Normal level set: validation plus the exact search of
// every level, with and without reading the file.
#include <benchmark/benchmark.h>

#include <fstream>

#include "tools/levels/model/LevelChecker.h"

namespace {

nlohmann::json ReadShippedSet() {
    std::ifstream in(GRIDPARK_CONTENT_DIR "/Levels/All_Level_Config.json");
    return nlohmann::json::parse(in);
}

void BM_CheckShippedSet(benchmark::State& state) {
    const levels::LevelConfigData set = levels::ParseLevelSet(ReadShippedSet());
    uint64_t nodes = 0;
    for (auto _ : state) {
        for (const auto& level : set.levelData) {
            const auto report = levels::CheckLevel(level);
            if (!report.ok()) state.SkipWithError("a shipped level fails the check");
            nodes += report.solution ? report.solution->nodes : 0;
        }
    }
    state.counters["levels"] = static_cast<double>(set.levelData.size());
    state.counters["states/iter"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckShippedSet)->Unit(benchmark::kMillisecond);

void BM_ReadAndCheckShippedSet(benchmark::State& state) {
    for (auto _ : state) {
        const levels::LevelConfigData set = levels::ParseLevelSet(ReadShippedSet());
        for (const auto& level : set.levelData) benchmark::DoNotOptimize(levels::CheckLevel(level));
    }
}
BENCHMARK(BM_ReadAndCheckShippedSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
