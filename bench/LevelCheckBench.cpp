// bench/LevelCheckBench.cpp
// The level checker over the shipped Normal level set: validation plus the exact search of
// every level, with and without reading the file; and the solver alone on the hardest
// level (the largest minimum) and on the one its search works longest on.
#include <benchmark/benchmark.h>

#include <fstream>

#include "tools/levels/model/LevelChecker.h"

namespace {

// GRIDPARK_CONTENT_DIR has to be a string literal, because the path is formed by placing it next
// to another literal. A file that cannot be opened gives the parser nothing to read, and the parse
// then throws.
nlohmann::json ReadShippedSet() {
    std::ifstream in(GRIDPARK_CONTENT_DIR "/Levels/All_Level_Config.json");
    return nlohmann::json::parse(in);
}

void BM_CheckShippedSet(benchmark::State& state) {
    // Parsed once ahead of the loop, so the timing covers the checks alone.
    const levels::LevelConfigData set = levels::ParseLevelSet(ReadShippedSet());
    uint64_t nodes = 0;
    for (auto _ : state) {
        for (const auto& level : set.levelData) {
            const auto report = levels::CheckLevel(level);
            // The error marks the run as failed but does not leave this inner loop: the remaining
            // levels are still checked, and one without a solution adds 0 nodes.
            if (!report.ok()) state.SkipWithError("a shipped level fails the check");
            nodes += report.solution ? report.solution->nodes : 0;
        }
    }
    state.counters["levels"] = static_cast<double>(set.levelData.size());
    // The node count grows over all iterations, so it is divided back to one pass: 5 iterations of
    // 1,000 nodes each sum to 5,000 and report 1,000.
    state.counters["states/iter"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckShippedSet)->Unit(benchmark::kMillisecond);

void BM_ReadAndCheckShippedSet(benchmark::State& state) {
    for (auto _ : state) {
        // Here the read and parse sit inside the loop, so their cost is timed with the checks.
        const levels::LevelConfigData set = levels::ParseLevelSet(ReadShippedSet());
        for (const auto& level : set.levelData) benchmark::DoNotOptimize(levels::CheckLevel(level));
    }
}
BENCHMARK(BM_ReadAndCheckShippedSet)->Unit(benchmark::kMillisecond);

/// The index of the shipped level that `better` prefers, by the facts of its check.
template <class Better>
size_t PickLevel(const levels::LevelConfigData& set, Better better) {
    // The set must not be empty: with no levels the result is still 0, and the callers index with
    // it.
    size_t best = 0;
    levels::Solution bestSolution;
    for (size_t i = 0; i < set.levelData.size(); ++i) {
        const auto report = levels::CheckLevel(set.levelData[i]);
        // The first level is taken without a comparison if it has a solution. Levels without one
        // are passed over, and on a full tie the earlier level stays, provided `better` is a
        // strict comparison.
        if (report.solution && (i == 0 || better(*report.solution, bestSolution)))
            best = i, bestSolution = *report.solution;
    }
    return best;
}

void SolveOne(benchmark::State& state, const levels::LevelJsonData& level, size_t index) {
    const levels::BoardModel board(level);
    const levels::Rules rules(board);
    int optimum = 0;
    uint64_t nodes = 0;
    for (auto _ : state) {
        // A new solver for every iteration, so no search starts from what an earlier one left
        // behind; its construction is part of the time.
        levels::Solver solver(rules);
        const auto solution = solver.Solve(board.MoveLimit());
        if (!solution) state.SkipWithError("the level is not solvable");
        // Overwritten rather than summed, so the counters show the last iteration's search and
        // need no division.
        optimum = solution ? solution->optimum : 0;
        nodes = solution ? solution->nodes : 0;
    }
    state.counters["level"] = static_cast<double>(index);
    state.counters["optimum"] = optimum;
    state.counters["states"] = static_cast<double>(nodes);
}

void BM_SolveHardestShippedLevel(benchmark::State& state) {
    const levels::LevelConfigData set = levels::ParseLevelSet(ReadShippedSet());
    // The larger minimum wins and nodes only break ties: 20 moves with 500 nodes beats 18 with
    // 9,000, but loses to 20 with 900.
    const size_t i = PickLevel(set, [](const levels::Solution& a, const levels::Solution& b) {
        return a.optimum > b.optimum || (a.optimum == b.optimum && a.nodes > b.nodes);
    });
    SolveOne(state, set.levelData[i], i);
}
BENCHMARK(BM_SolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_SolveLongestSearchedShippedLevel(benchmark::State& state) {
    const levels::LevelConfigData set = levels::ParseLevelSet(ReadShippedSet());
    // Picking checks the whole set once before SolveOne starts its timed loop.
    const size_t i = PickLevel(
        set, [](const levels::Solution& a, const levels::Solution& b) { return a.nodes > b.nodes; });
    SolveOne(state, set.levelData[i], i);
}
BENCHMARK(BM_SolveLongestSearchedShippedLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
