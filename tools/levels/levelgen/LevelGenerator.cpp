// tools/levels/levelgen/LevelGenerator.cpp
#include "tools/levels/levelgen/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/levels/model/LevelChecker.h"
#include "tools/levels/model/LevelValidator.h"
#include "tools/levels/model/Text.h"

namespace levels {
namespace {

/// Keeps the checker quick over the whole set: layouts that need more search are dropped.
constexpr uint64_t kNodeBudget = 60000;

std::optional<Solution> SolveWithin(const LevelJsonData& level, int maxMoves) {
    const BoardModel board(level);
    const Rules rules(board);
    Solver solver(rules);
    solver.SetNodeBudget(kNodeBudget);
    return solver.Solve(maxMoves);
}

int AwayCount(const LevelJsonData& l) {
    return static_cast<int>(std::count_if(l.people.begin(), l.people.end(),
                                          [](const auto& c) { return !(c.initialPos == c.targetPos); }));
}

}  // namespace

MadeLevel LevelGenerator::Make(int index, int count) {
    LevelSpec spec = SpecFor(index, count);
    MadeLevel made;
    for (int attempt = 1; attempt <= 6000; ++attempt) {
        if (attempt % 1500 == 0) {  // too strict for this seed: ease the stage settings a notch
            spec.minBlocked = std::max(0, spec.minBlocked - 1);
            spec.maxExtra += 1;
        }
        if (TryLayout(spec, made)) {
            made.attempts = attempt;
            return made;
        }
    }
    throw std::runtime_error(Cat("level ", index, " (", spec.stage, "): no layout fits the stage settings"));
}

bool LevelGenerator::TryLayout(const LevelSpec& spec, MadeLevel& out) {
    LevelJsonData l;
    const int rows = rng_.Range(spec.minRows, spec.maxRows);
    const int cols = std::min(rng_.Range(spec.minCols, spec.maxCols), kMaxCells / rows);
    l.gridNumRows = rows, l.gridNumColumns = cols;
    l.grid.assign(static_cast<size_t>(rows * cols), 0);
    for (int x = 0; x < rows; ++x) l.rowNames.push_back(std::to_string(x + 1));
    for (int y = 0; y < cols; ++y) l.colNames.push_back(std::string(1, static_cast<char>('A' + y)));
    auto id = [&](GridPos p) { return static_cast<size_t>(p.x + p.y * rows); };
    auto pos = [&](int i) { return GridPos{i % rows, i / rows}; };

    const int cars = std::min(rng_.Range(spec.minCars, spec.maxCars), rows * cols / 3);
    std::vector<int> cells(static_cast<size_t>(rows * cols));
    for (int i = 0; i < rows * cols; ++i) cells[static_cast<size_t>(i)] = i;
    std::vector<bool> used(cells.size(), false);

    // Targets: on the last row while the closed side should not matter, anywhere later.
    std::vector<GridPos> targets;
    rng_.Shuffle(cells);
    for (int i : cells) {
        if (static_cast<int>(targets.size()) == cars) break;
        const GridPos p = pos(i);
        if (spec.bottomSites && p.x != rows - 1 && cols >= cars) continue;
        targets.push_back(p);
        l.grid[id(p)] = 1;
    }
    if (spec.mouthsMatter &&
        std::none_of(targets.begin(), targets.end(), [&](GridPos p) { return p.x < rows - 1; }))
        return false;
    if (!spec.bottomSites && rng_.Chance(30)) l.grid[static_cast<size_t>(rng_.Range(0, rows * cols - 1))] = 1;

    // Starts: anywhere free; a few cars of the later stages start parked in the way.
    int parked = 0;
    rng_.Shuffle(cells);
    size_t next = 0;
    for (int c = 0; c < cars; ++c) {
        GridPos start = targets[static_cast<size_t>(c)];
        if (!(parked < spec.parked && c > 0 && rng_.Chance(40))) {
            while (next < cells.size() && (used[static_cast<size_t>(cells[next])] ||
                                           pos(cells[next]) == targets[static_cast<size_t>(c)]))
                ++next;
            if (next == cells.size()) return false;
            start = pos(cells[next++]);
        } else {
            if (used[id(start)]) return false;
            ++parked;
        }
        used[id(start)] = true;
        l.people.push_back({start, targets[static_cast<size_t>(c)]});
    }
    auto isTarget = [&](GridPos p) { return std::find(targets.begin(), targets.end(), p) != targets.end(); };
    auto awayCars = [&](int skipCarrier) {
        std::vector<int> v;
        for (int c = 0; c < cars; ++c)
            if (!(l.people[static_cast<size_t>(c)].initialPos ==
                  l.people[static_cast<size_t>(c)].targetPos) &&
                c != skipCarrier)
                v.push_back(c);
        return v;
    };

    // Keys: a short straight wall of gates on free plain cells, the key on a car away from home.
    std::vector<bool> gate(cells.size(), false);
    for (int k = 0; k < spec.keys; ++k) {
        auto candidates = awayCars(-1);
        for (const auto& key : l.obstacles)
            std::erase_if(candidates,
                          [&](int c) { return l.people[static_cast<size_t>(c)].initialPos == key.KeyPos; });
        if (candidates.empty()) return false;
        const int carrier =
            candidates[static_cast<size_t>(rng_.Range(0, static_cast<int>(candidates.size()) - 1))];
        LevelJsonData_KeyObstacle key;
        key.KeyPos = l.people[static_cast<size_t>(carrier)].initialPos;
        auto addGate = [&](GridPos p) {
            if (p.x < 0 || p.y < 0 || p.x >= rows || p.y >= cols || used[id(p)] || isTarget(p) || gate[id(p)])
                return false;
            gate[id(p)] = true;
            key.ObstaclePos.push_back(p);
            return true;
        };
        auto victims = awayCars(carrier);
        if (victims.empty()) return false;
        if (rng_.Chance(60)) {
            // Close the mouths of one car's parking site: its open sides (the row + 1 side is
            // closed anyway).
            const GridPos t =
                l
                    .people[static_cast<size_t>(
                        victims[static_cast<size_t>(rng_.Range(0, static_cast<int>(victims.size()) - 1))])]
                    .targetPos;
            for (GridPos n : {GridPos{t.x - 1, t.y}, GridPos{t.x, t.y - 1}, GridPos{t.x, t.y + 1}})
                addGate(n);
            if (key.ObstaclePos.empty()) return false;
        } else {
            // A wall across the board, broken only where cars or sites stand.
            const bool across = rng_.Chance(50);
            const int at = rng_.Range(0, (across ? rows : cols) - 1);
            for (int n = 0; n < (across ? cols : rows); ++n)
                addGate(across ? GridPos{at, n} : GridPos{n, at});
            if (key.ObstaclePos.empty() || key.ObstaclePos.size() > 6) return false;
        }
        l.obstacles.push_back(std::move(key));
    }
    if (!Validate(l).empty()) return false;

    const BoardModel board(l);
    const Rules rules(board);
    // A gate must wall some other car off from its target until its key moves.
    for (const auto& key : l.obstacles) {
        bool walls = false;
        CellMask gates = 0;
        for (GridPos g : key.ObstaclePos) gates |= Bit(board.Id(g));
        for (int c : awayCars(-1)) {
            const auto& car = l.people[static_cast<size_t>(c)];
            if (car.initialPos == key.KeyPos) continue;
            walls = walls || !Has(board.Reachable(board.Id(car.initialPos), gates), board.Id(car.targetPos));
        }
        if (!walls) return false;
    }
    const PuzzleState start = rules.Start();
    int blocked = 0;
    for (int c = 0; c < cars; ++c)
        if (!rules.IsHome(start, c) && !Has(rules.Destinations(start, c), board.Target(c))) ++blocked;
    if (blocked < spec.minBlocked) return false;

    const int away = AwayCount(l);
    auto solution = SolveWithin(l, away + spec.maxExtra + 2);
    if (!solution) return false;
    const int extra = solution->optimum - away;
    if (extra < spec.minExtra || extra > spec.maxExtra) return false;

    out.level = std::move(l);
    out.solution = std::move(*solution);
    if (!AddBombs(spec, out)) return false;
    out.level.moveCount = out.solution.optimum + spec.slack;
    // The shipped record must pass the checker's full search, not only the generator's.
    const auto report = CheckLevel(out.level);
    return report.ok() && report.solution->optimum == out.solution.optimum;
}

bool LevelGenerator::AddBombs(const LevelSpec& spec, MadeLevel& out) {
    LevelJsonData& l = out.level;
    for (int b = 0; b < spec.bombs; ++b) {
        std::vector<int> candidates;
        for (int c = 0; c < static_cast<int>(l.people.size()); ++c) {
            const auto& car = l.people[static_cast<size_t>(c)];
            const bool keyed = std::any_of(l.obstacles.begin(), l.obstacles.end(),
                                           [&](const auto& k) { return k.KeyPos == car.initialPos; });
            const bool bombed = std::any_of(l.bombs.begin(), l.bombs.end(),
                                            [&](const auto& x) { return x.Pos == car.initialPos; });
            if (!(car.initialPos == car.targetPos) && !keyed && !bombed) candidates.push_back(c);
        }
        if (candidates.empty()) return false;
        const int carrier =
            candidates[static_cast<size_t>(rng_.Range(0, static_cast<int>(candidates.size()) - 1))];
        l.bombs.push_back({l.people[static_cast<size_t>(carrier)].initialPos, 0});
        // The tightest fuse that still wins within one move of the optimum so far.
        const int optimum = out.solution.optimum;
        int tightest = -1;
        for (int fuse = 1; fuse <= optimum && tightest < 0; ++fuse) {
            l.bombs.back().BombTimes = fuse;
            if (SolveWithin(l, optimum + 1)) tightest = fuse;
        }
        if (tightest < 0) return false;
        l.bombs.back().BombTimes = tightest + spec.bombSlack;
        auto solution = SolveWithin(l, optimum + 1);
        if (!solution) return false;
        // Past the first easy levels a bomb must go off unless its carrier is home early.
        if (spec.bombSlack < 2 && l.bombs.back().BombTimes >= solution->optimum) return false;
        out.solution = std::move(*solution);
    }
    return true;
}

}  // namespace levels
