// tools/levels/levelgen/LevelGenerator.cpp
#include "tools/levels/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tools/levels/model/LevelChecker.h"
#include "tools/levels/model/LevelValidator.h"
#include "tools/levels/model/Text.h"

namespace levels {
namespace {

constexpr int kAttempts = 20000;

struct Searched {
    std::optional<Solution> solution;
    bool exhausted = false;
};

Searched SolveWithin(const LevelJsonData& level, int maxMoves, uint64_t budget) {
    const BoardModel board(level);
    const Rules rules(board);
    Solver solver(rules);
    solver.SetNodeBudget(budget);
    Searched s{solver.Solve(maxMoves), false};
    s.exhausted = solver.Exhausted();
    return s;
}

int AwayCount(const LevelJsonData& l) {
    return static_cast<int>(std::count_if(l.people.begin(), l.people.end(),
                                          [](const auto& c) { return !(c.initialPos == c.targetPos); }));
}

template <class T>
const T& Pick(const std::vector<T>& v, Random& rng) {
    return v[static_cast<size_t>(rng.Range(0, static_cast<int>(v.size()) - 1))];
}

/// A layout being drawn: cell ids and what stands on them.
struct Draft {
    int rows = 0, cols = 0;
    std::vector<int> site;   ///< per cell: 1 parking site
    std::vector<int> use;    ///< per cell: 0 free, 1 a car's start, 2 a gate, 3 a lane door
    std::vector<int> doors;  ///< door cells of the lanes
    std::vector<int> start, target;

    int Cells() const { return rows * cols; }
    GridPos Pos(int id) const { return {id % rows, id / rows}; }
    int Id(int x, int y) const { return x + y * rows; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < rows && y < cols; }
    bool Plain(int id) const { return site[static_cast<size_t>(id)] == 0; }
    bool Free(int id) const { return use[static_cast<size_t>(id)] == 0; }
};

/// Rows of parking sites across the board, each with a door or two: a site's closed side
/// faces row + 1, so a lane walls the rows below it off from the rows above but for its doors.
bool DrawLanes(const LevelSpec& spec, int cars, Draft& d, Random& rng) {
    std::vector<int> rows;
    for (int x = 0; x + 1 < d.rows; ++x) rows.push_back(x);
    rng.Shuffle(rows);
    std::vector<int> laneRows;
    for (int x : rows) {
        if (static_cast<int>(laneRows.size()) == spec.lanes) break;
        // Lanes two rows apart at least, so a row to drive along lies between them.
        if (std::any_of(laneRows.begin(), laneRows.end(), [&](int r) { return std::abs(r - x) < 3; }))
            continue;
        laneRows.push_back(x);
    }
    if (laneRows.empty()) return false;
    int sitesLeft = cars;  // the lanes hold no more sites than there are cars
    for (int x : laneRows) {
        const int doorCount = d.cols >= 7 && rng.Chance(50) ? 2 : 1;
        const int longest = std::min(d.cols, sitesLeft + doorCount);
        if (longest < 3) break;
        const int length = rng.Range(std::max(3, std::min(longest, d.cols - 3)), longest);
        const int from = rng.Range(0, d.cols - length);
        std::vector<int> span;
        for (int y = from; y < from + length; ++y) span.push_back(y);
        rng.Shuffle(span);
        for (int i = 0; i < length; ++i) {
            const int id = d.Id(x, span[static_cast<size_t>(i)]);
            if (i < doorCount) {
                d.use[static_cast<size_t>(id)] = 3;
                d.doors.push_back(id);
            } else {
                d.site[static_cast<size_t>(id)] = 1;
                --sitesLeft;
            }
        }
    }
    return true;
}

bool PlaceTargets(const LevelSpec& spec, int cars, Draft& d, Random& rng) {
    std::vector<int> laneSites, others;
    for (int id = 0; id < d.Cells(); ++id) {
        if (d.site[static_cast<size_t>(id)])
            laneSites.push_back(id);
        else if (d.Free(id) && (spec.sites != SiteLayout::Bottom || d.Pos(id).x == d.rows - 1))
            others.push_back(id);
    }
    // Spare sites beyond the cars' are parking spots nobody needs: keep them few.
    if (static_cast<int>(laneSites.size()) > cars + 1) return false;
    rng.Shuffle(laneSites);
    rng.Shuffle(others);
    for (int id : laneSites) {
        if (static_cast<int>(d.target.size()) == cars) break;
        d.target.push_back(id);
    }
    if (spec.sites == SiteLayout::Bottom && static_cast<int>(others.size()) < cars) {
        others.clear();  // too narrow for the last row alone
        for (int id = 0; id < d.Cells(); ++id)
            if (d.Free(id) && d.Plain(id)) others.push_back(id);
        rng.Shuffle(others);
    }
    for (int id : others) {
        if (static_cast<int>(d.target.size()) == cars) break;
        d.target.push_back(id);
        d.site[static_cast<size_t>(id)] = 1;
    }
    return static_cast<int>(d.target.size()) == cars;
}

/// Starts: a few cars parked at home, groups that stand on each other's targets, cars on
/// another car's target, and the rest on free plain cells.
bool PlaceStarts(const LevelSpec& spec, Draft& d, Random& rng) {
    const int cars = static_cast<int>(d.target.size());
    d.start.assign(static_cast<size_t>(cars), -1);
    std::vector<int> order(static_cast<size_t>(cars));
    for (int c = 0; c < cars; ++c) order[static_cast<size_t>(c)] = c;
    rng.Shuffle(order);
    size_t next = 0;
    auto take = [&]() { return next < order.size() ? order[next++] : -1; };
    std::vector<bool> targetTaken(static_cast<size_t>(cars), false);  ///< some car starts on it

    const int parked = std::min(rng.Range(0, spec.parked), cars - 1);
    for (int i = 0; i < parked; ++i) {
        const int c = take();
        d.start[static_cast<size_t>(c)] = d.target[static_cast<size_t>(c)];
        targetTaken[static_cast<size_t>(c)] = true;
    }
    const int swaps = rng.Range(0, spec.swaps);
    for (int i = 0; i < swaps; ++i) {
        const int size = rng.Chance(30) ? 3 : 2;
        if (static_cast<int>(order.size() - next) < size) break;
        std::vector<int> group;
        for (int k = 0; k < size; ++k) group.push_back(take());
        for (int k = 0; k < size; ++k) {
            const int on = group[static_cast<size_t>((k + 1) % size)];
            d.start[static_cast<size_t>(group[static_cast<size_t>(k)])] = d.target[static_cast<size_t>(on)];
            targetTaken[static_cast<size_t>(on)] = true;
        }
    }
    const int chains = rng.Range(0, spec.chains);
    for (int i = 0; i < chains && next < order.size(); ++i) {
        const int c = take();
        std::vector<int> free;
        for (int o = 0; o < cars; ++o)
            if (o != c && !targetTaken[static_cast<size_t>(o)]) free.push_back(o);
        if (free.empty()) return false;
        const int on = Pick(free, rng);
        d.start[static_cast<size_t>(c)] = d.target[static_cast<size_t>(on)];
        targetTaken[static_cast<size_t>(on)] = true;
    }
    std::vector<int> plain;
    for (int id = 0; id < d.Cells(); ++id)
        if (d.Plain(id) && d.use[static_cast<size_t>(id)] != 2) plain.push_back(id);
    rng.Shuffle(plain);
    size_t p = 0;
    for (int c = take(); c >= 0; c = take()) {
        while (p < plain.size() && d.use[static_cast<size_t>(plain[p])] == 1) ++p;
        if (p == plain.size()) return false;
        d.start[static_cast<size_t>(c)] = plain[p++];
        d.use[static_cast<size_t>(d.start[static_cast<size_t>(c)])] = 1;
    }
    for (int c = 0; c < cars; ++c) d.use[static_cast<size_t>(d.start[static_cast<size_t>(c)])] = 1;
    return true;
}

/// A key on a car away from home and its gates: the door of a lane, the open sides of
/// another car's target, or a short wall across the board; gates stand on free plain cells.
bool PlaceKey(Draft& d, LevelJsonData& l, Random& rng) {
    std::vector<int> carriers;
    for (int c = 0; c < static_cast<int>(d.start.size()); ++c) {
        const GridPos at = d.Pos(d.start[static_cast<size_t>(c)]);
        const bool keyed = std::any_of(l.obstacles.begin(), l.obstacles.end(),
                                       [&](const auto& k) { return k.KeyPos == at; });
        if (d.start[static_cast<size_t>(c)] != d.target[static_cast<size_t>(c)] && !keyed)
            carriers.push_back(c);
    }
    if (carriers.empty()) return false;
    const int carrier = Pick(carriers, rng);
    LevelJsonData_KeyObstacle key;
    key.KeyPos = d.Pos(d.start[static_cast<size_t>(carrier)]);
    auto gate = [&](int x, int y) {
        if (!d.Inside(x, y)) return;
        const int id = d.Id(x, y);
        const int use = d.use[static_cast<size_t>(id)];
        if (!d.Plain(id) || (use != 0 && use != 3)) return;
        d.use[static_cast<size_t>(id)] = 2;
        key.ObstaclePos.push_back(d.Pos(id));
    };
    const int style = rng.Range(0, 2);
    if (style == 0 && !d.doors.empty()) {
        const GridPos door = d.Pos(Pick(d.doors, rng));
        gate(door.x, door.y);
    } else if (style <= 1) {
        const int victim = rng.Range(0, static_cast<int>(d.target.size()) - 1);
        if (victim == carrier) return false;
        const GridPos t = d.Pos(d.target[static_cast<size_t>(victim)]);
        for (auto [dx, dy] : {std::pair{-1, 0}, {0, -1}, {0, 1}}) gate(t.x + dx, t.y + dy);
    } else {
        const bool across = rng.Chance(50);
        const int at = rng.Range(0, (across ? d.rows : d.cols) - 1);
        for (int n = 0; n < (across ? d.cols : d.rows); ++n) across ? gate(at, n) : gate(n, at);
        if (key.ObstaclePos.size() > 6) return false;
    }
    if (key.ObstaclePos.empty()) return false;
    l.obstacles.push_back(std::move(key));
    return true;
}

}  // namespace

MadeLevel LevelGenerator::Make(int index, int count) const {
    LevelSpec spec = SpecFor(index, count);
    Random rng(Random::ForStream(seed_, static_cast<uint64_t>(index)));
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (attempt % 5000 == 0) {  // too strict for this seed: ease the stage settings a notch
            spec.minExtra = std::max(0, spec.minExtra - 1);
            spec.minOptimum = std::max(1, spec.minOptimum - 1);
            spec.maxOptimum += 1;
        }
        auto layout = Layout(spec, rng);
        if (!layout) continue;
        if (auto made = Judge(spec, std::move(*layout), rng)) {
            made->attempts = attempt;
            return std::move(*made);
        }
    }
    throw std::runtime_error(Cat("level ", index, " (", spec.stage, "): no layout fits the stage settings"));
}

std::optional<LevelJsonData> LevelGenerator::Layout(const LevelSpec& spec, Random& rng) const {
    Draft d;
    d.rows = rng.Range(spec.minRows, spec.maxRows);
    d.cols = std::min(rng.Range(spec.minCols, spec.maxCols), kMaxCells / d.rows);
    d.site.assign(static_cast<size_t>(d.Cells()), 0);
    d.use.assign(static_cast<size_t>(d.Cells()), 0);
    const int cars = std::min({rng.Range(spec.minCars, spec.maxCars), d.Cells() / 3, kMaxCars});
    if (spec.sites == SiteLayout::Lanes && !DrawLanes(spec, cars, d, rng)) return std::nullopt;
    if (!PlaceTargets(spec, cars, d, rng) || !PlaceStarts(spec, d, rng)) return std::nullopt;

    LevelJsonData l;
    l.gridNumRows = d.rows, l.gridNumColumns = d.cols;
    l.grid = d.site;
    for (int x = 0; x < d.rows; ++x) l.rowNames.push_back(std::to_string(x + 1));
    for (int y = 0; y < d.cols; ++y) l.colNames.push_back(std::string(1, static_cast<char>('A' + y)));
    for (size_t c = 0; c < d.start.size(); ++c) l.people.push_back({d.Pos(d.start[c]), d.Pos(d.target[c])});
    for (int k = 0; k < spec.keys; ++k)
        if (!PlaceKey(d, l, rng)) return std::nullopt;
    if (!Validate(l).empty()) return std::nullopt;
    return l;
}

std::optional<MadeLevel> LevelGenerator::Judge(const LevelSpec& spec, LevelJsonData l, Random& rng) const {
    const int away = AwayCount(l);
    const int most = std::min(spec.maxOptimum, away + spec.maxExtra);
    if (away + spec.minExtra > spec.maxOptimum) return std::nullopt;
    {
        const BoardModel board(l);
        const Rules rules(board);
        const int bound = MoveBound(rules)(rules.Start());
        if (bound > most) return std::nullopt;  // cheaper than a search that cannot succeed
        // Each gate must wall some car off from its target until its key moves.
        for (const auto& key : l.obstacles) {
            CellMask gates = 0;
            for (GridPos g : key.ObstaclePos) gates |= Bit(board.Id(g));
            bool walls = false;
            for (int c = 0; c < board.CarCount() && !walls; ++c)
                walls = board.Start(c) != board.Target(c) &&
                        !Has(board.Reachable(board.Start(c), gates), board.Target(c));
            if (!walls) return std::nullopt;
        }
        // Lanes must matter: some car's way home is longer than its straight distance.
        if (spec.sites == SiteLayout::Lanes) {
            bool detour = false;
            for (int c = 0; c < board.CarCount() && !detour; ++c) {
                const GridPos a = board.Pos(board.Start(c)), b = board.Pos(board.Target(c));
                detour = Count(board.PathCells(board.Start(c), board.Target(c), 0)) >
                         std::abs(a.x - b.x) + std::abs(a.y - b.y);
            }
            if (!detour) return std::nullopt;
        }
    }
    Searched found = SolveWithin(l, most, kNodeBudget);
    if (!found.solution) return std::nullopt;
    const int extra = found.solution->optimum - away;
    if (extra < spec.minExtra || extra > spec.maxExtra) return std::nullopt;

    MadeLevel made{std::move(l), std::move(*found.solution), 0};
    if (!AddBombs(spec, made, rng)) return std::nullopt;
    if (made.solution.optimum < spec.minOptimum || made.solution.optimum > spec.maxOptimum)
        return std::nullopt;
    made.level.moveCount = made.solution.optimum + spec.margin;
    // The order must matter: listed as the cars come, driving them home one by one loses.
    if (spec.orderMatters) {
        int tries = 0;
        while (WinsInListedOrder(made.level)) {
            if (++tries > 12) return std::nullopt;
            rng.Shuffle(made.level.people);
        }
    }
    // The shipped record must pass the checker's full search with the same minimum (the
    // car order changed the search, so it runs again, within the budget).
    Searched check = SolveWithin(made.level, made.level.MoveLimit(), kNodeBudget);
    if (!check.solution || check.solution->optimum != made.solution.optimum) return std::nullopt;
    made.solution = std::move(*check.solution);
    return made;
}

bool LevelGenerator::AddBombs(const LevelSpec& spec, MadeLevel& made, Random& rng) const {
    LevelJsonData& l = made.level;
    for (int b = 0; b < spec.bombs; ++b) {
        std::vector<int> carriers;
        for (int c = 0; c < static_cast<int>(l.people.size()); ++c) {
            const auto& car = l.people[static_cast<size_t>(c)];
            const bool bombed = std::any_of(l.bombs.begin(), l.bombs.end(),
                                            [&](const auto& x) { return x.Pos == car.initialPos; });
            if (!(car.initialPos == car.targetPos) && !bombed) carriers.push_back(c);
        }
        if (carriers.empty()) return false;
        l.bombs.push_back({l.people[static_cast<size_t>(Pick(carriers, rng))].initialPos, 0});
        // The tightest fuse that keeps the minimum: the solver's answer only grows with the
        // fuse, so halve the range.
        const int optimum = made.solution.optimum;
        int lo = 1, hi = optimum;
        l.bombs.back().BombTimes = hi;
        Searched at = SolveWithin(l, optimum, kNodeBudget);
        if (!at.solution) return false;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            l.bombs.back().BombTimes = mid;
            Searched s = SolveWithin(l, optimum, kNodeBudget);
            if (s.exhausted) return false;
            if (s.solution)
                hi = mid;
            else
                lo = mid + 1;
        }
        l.bombs.back().BombTimes = lo + spec.bombSlack;
        // The bomb must matter: its carrier has to be home before the last move.
        if (l.bombs.back().BombTimes >= optimum) return false;
        Searched s = SolveWithin(l, optimum, kNodeBudget);
        if (!s.solution) return false;
        made.solution = std::move(*s.solution);
    }
    return true;
}

}  // namespace levels
