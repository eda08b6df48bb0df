// tools/levels/model/BoardModel.cpp
#include "tools/levels/model/BoardModel.h"

#include <algorithm>
#include <cstdlib>

namespace levels {

// Turns a level record into bit masks once, then answers movement questions from them without
// changing the model. A step to the next row adds 1 to a cell id and a step to the next column
// adds `rows_`, so one shift moves a whole set of cells. Cars are stored before keys and bombs,
// because those find their carrier by its start cell. The searches take the cells in the way as
// `blocked` from the caller and do not add closed gates themselves.
BoardModel::BoardModel(const LevelJsonData& l)
    : rows_(l.gridNumRows), cols_(l.gridNumColumns), moveLimit_(l.MoveLimit()) {
    for (int id = 0; id < CellCount(); ++id) {
        inside_ |= Bit(id);
        if (l.grid[static_cast<size_t>(id)] == 1) sites_ |= Bit(id);
    }
    for (int id = 0; id < CellCount(); ++id) {
        const GridPos p = Pos(id);
        // The edge between (x, y) and (x + 1, y) is closed when (x, y) is a site.
        if (p.x + 1 < rows_ && !IsSite(id)) down_ |= Bit(id);
        // The same edge seen from its other side: with 5 rows and a site at 7, `down_` lacks 7 and
        // `up_` lacks 8.
        if (p.x > 0 && !IsSite(id - 1)) up_ |= Bit(id);
        if (p.y + 1 < cols_) right_ |= Bit(id);
        if (p.y > 0) left_ |= Bit(id);
    }
    for (const auto& car : l.people) {
        starts_.push_back(Id(car.initialPos));
        targets_.push_back(Id(car.targetPos));
    }
    // Gives CarCount(), not a valid index, when no car starts on `p`.
    auto carOn = [&](GridPos p) {
        return static_cast<int>(std::find(starts_.begin(), starts_.end(), Id(p)) - starts_.begin());
    };
    for (const auto& k : l.obstacles) {
        Key key{carOn(k.KeyPos), 0};
        for (GridPos g : k.ObstaclePos) key.gates |= Bit(Id(g));
        allGates_ |= key.gates;
        keys_.push_back(key);
    }
    for (const auto& b : l.bombs) bombs_.push_back({carOn(b.Pos), b.BombTimes});
}

bool BoardModel::Passable(int from, int to) const {
    // On a board of one row, `from + 1` is also the next column; the row test lets that step fall
    // through to `right_`.
    if (to == from + 1 && Pos(from).x + 1 < rows_) return Has(down_, from);
    if (to == from - 1 && Pos(from).x > 0) return Has(up_, from);
    if (to == from + rows_) return Has(right_, from);
    if (to == from - rows_) return Has(left_, from);
    return false;
}

CellMask BoardModel::Reachable(int start, CellMask blocked) const {
    const CellMask free = inside_ & ~blocked;
    CellMask reach = Bit(start);
    for (;;) {
        // `start` is kept even when `blocked` holds it; the set only grows, so the loop ends.
        const CellMask next = (reach | StepFrom(reach)) & (free | Bit(start));
        if (next == reach) return reach & ~Bit(start);
        reach = next;
    }
}

CellMask BoardModel::PathCells(int start, int end, CellMask blocked) const {
    if (start == end) return 0;
    const CellMask free = inside_ & ~blocked;
    // Rings of cells by their distance from the start, until the end is in one.
    std::array<CellMask, kMaxCells + 1> ring{};
    ring[0] = Bit(start);
    CellMask seen = ring[0];
    int d = 0;
    while (!Has(ring[static_cast<size_t>(d)], end)) {
        const CellMask next = StepFrom(ring[static_cast<size_t>(d)]) & free & ~seen;
        if (next == 0) return 0;
        ring[static_cast<size_t>(++d)] = next;
        seen |= next;
    }
    // Back from the end: one cell of each nearer ring that steps into the cell after it.
    CellMask path = Bit(end);
    int cell = end;
    for (int k = d - 1; k >= 1; --k) {
        // Never empty, since each ring was stepped into from the one before. Ties take the lowest
        // id.
        cell = Lowest(StepInto(Bit(cell)) & ring[static_cast<size_t>(k)]);
        path |= Bit(cell);
    }
    return path;
}

CellMask BoardModel::OwnGates(int car) const {
    CellMask own = 0, others = 0;
    // If this car opens {3, 4} and another opens {4}, only 3 is its own.
    for (const Key& k : keys_) (k.carrier == car ? own : others) |= k.gates;
    return own & ~others;
}

std::vector<int> BoardModel::FindPath(int start, int end, CellMask blocked) const {
    // Without this test, an unreached start would leave -1 as its parent and the walk below would
    // index with it.
    if (start == end || !Has(Reachable(start, blocked), end)) return {};
    // Breadth-first from the end, so each cell's parent steps one closer to it.
    std::array<int, kMaxCells> towardsEnd{};
    towardsEnd.fill(-1);
    std::vector<int> queue{end};
    towardsEnd[static_cast<size_t>(end)] = end;
    const CellMask free = (inside_ & ~blocked) | Bit(start);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int c = queue[head];
        for (int n : {c - 1, c + rows_, c + 1, c - rows_}) {
            if (n < 0 || n >= CellCount() || !Has(free, n) || towardsEnd[static_cast<size_t>(n)] >= 0)
                continue;
            // Asked from `c` to `n` although the car drives the other way; closed sides block both
            // directions, so the answer is the same.
            if (!Passable(c, n)) continue;
            towardsEnd[static_cast<size_t>(n)] = c;
            queue.push_back(n);
        }
    }
    std::vector<int> path;
    for (int c = start; c != end; c = towardsEnd[static_cast<size_t>(c)]) path.push_back(c);
    path.push_back(end);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace levels
