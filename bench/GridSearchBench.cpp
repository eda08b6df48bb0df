// bench/GridSearchBench.cpp
// The board's path search beside a textbook A* (binary heap, Manhattan estimate, flat
// arrays) on the same 10 x 10 boards: a full one, where a snake of cars leaves a single
// winding lane from one corner to the other so the search opens every free cell, and an
// empty one, where the search runs straight along the diagonal's ties.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "game/gameplay/LevelGridSearch.h"
#include "game/gameplay/LevelJsonData.h"

namespace {

constexpr int kSide = 10;

game::LevelJsonData EmptyBoard() {
    game::LevelJsonData level;
    level.gridNumRows = kSide;
    level.gridNumColumns = kSide;
    level.grid.assign(kSide * kSide, 0);
    return level;
}

game::LevelJsonData SnakeBoard() {
    game::LevelJsonData level = EmptyBoard();
    // Walls of cars on every odd row, each with one gap at alternating ends.
    for (int x = 1; x < kSide; x += 2)
        for (int y = 0; y < kSide; ++y) {
            bool gap = ((x / 2) % 2 == 0) ? y == kSide - 1 : y == 0;
            if (!gap) level.people.push_back({{x, y}, {x, y}});
        }
    return level;
}

/// The textbook search: cells by row-major index, blocked cells in a mask, a binary heap of
/// (F, cell) and the parents in a flat array.
class TextbookAStar {
public:
    explicit TextbookAStar(const game::LevelJsonData& level) : blocked_(kSide * kSide, 0) {
        for (const auto& car : level.people) blocked_[Index(car.initialPos.x, car.initialPos.y)] = 1;
    }

    /// Fills `path` end first, as the board's search does; empty when there is no way.
    void FindPath(game::Vector2Int start, game::Vector2Int end, std::vector<game::Vector2Int>& path) {
        path.clear();
        std::fill(g_.begin(), g_.end(), kUnseen);
        std::fill(closed_.begin(), closed_.end(), 0);
        heap_.clear();
        const int s = Index(start.x, start.y), e = Index(end.x, end.y);
        g_[s] = 0;
        Push(Estimate(s, e), s);
        while (!heap_.empty()) {
            std::pop_heap(heap_.begin(), heap_.end(), Greater);
            const int c = heap_.back().cell;
            heap_.pop_back();
            if (closed_[c]) continue;
            closed_[c] = 1;
            if (c == e) break;
            const int cx = c / kSide, cy = c % kSide;
            constexpr std::array<std::array<int, 2>, 4> kSteps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
            for (const auto& step : kSteps) {
                const int nx = cx + step[0], ny = cy + step[1];
                if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                const int n = Index(nx, ny);
                if (blocked_[n] || closed_[n]) continue;
                const int g = g_[c] + 1;
                if (g >= g_[n]) continue;
                g_[n] = g;
                parent_[n] = c;
                Push(g + Estimate(n, e), n);
            }
        }
        if (!closed_[e] || e == s) return;
        for (int c = e; c != s; c = parent_[c]) path.push_back({c / kSide, c % kSide});
        path.push_back(start);
    }

private:
    struct Entry {
        int f;
        int cell;
    };
    static constexpr int kUnseen = 1 << 30;
    static int Index(int x, int y) { return x * kSide + y; }
    static int Estimate(int a, int b) { return std::abs(a / kSide - b / kSide) + std::abs(a % kSide - b % kSide); }
    static bool Greater(const Entry& a, const Entry& b) { return a.f > b.f; }
    void Push(int f, int cell) {
        heap_.push_back({f, cell});
        std::push_heap(heap_.begin(), heap_.end(), Greater);
    }

    std::vector<char> blocked_;
    std::array<int, kSide * kSide> g_{}, parent_{};
    std::array<char, kSide * kSide> closed_{};
    std::vector<Entry> heap_;
};

void Board(benchmark::State& state, const game::LevelJsonData& level) {
    game::LevelGridSearch search;
    search.Init(game::LevelGridSearch::kPoolCount);
    search.Build(level);
    for (auto _ : state) {
        search.FindPath({0, 0}, {kSide - 1, kSide - 1});
        benchmark::DoNotOptimize(search.Path.data());
    }
    state.counters["path"] = static_cast<double>(search.Path.size());
}

void Textbook(benchmark::State& state, const game::LevelJsonData& level) {
    TextbookAStar search(level);
    std::vector<game::Vector2Int> path;
    path.reserve(200);
    for (auto _ : state) {
        search.FindPath({0, 0}, {kSide - 1, kSide - 1}, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(path.size());
}

void BM_FindPathFull10x10(benchmark::State& state) { Board(state, SnakeBoard()); }
void BM_TextbookFull10x10(benchmark::State& state) { Textbook(state, SnakeBoard()); }
void BM_FindPathOpen10x10(benchmark::State& state) { Board(state, EmptyBoard()); }
void BM_TextbookOpen10x10(benchmark::State& state) { Textbook(state, EmptyBoard()); }
BENCHMARK(BM_FindPathFull10x10);
BENCHMARK(BM_TextbookFull10x10);
BENCHMARK(BM_FindPathOpen10x10);
BENCHMARK(BM_TextbookOpen10x10);

}  // namespace

BENCHMARK_MAIN();
