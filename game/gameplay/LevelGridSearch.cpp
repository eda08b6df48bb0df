// game/gameplay/LevelGridSearch.cpp
#include "game/gameplay/LevelGridSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "game/gameplay/LevelJsonData.h"

namespace game {

void LevelGridSearch::Init(int count) {
    for (int i = 0; i < count; ++i) GridPool.Add(&cells_.emplace_back());
}

LevelGridSearch::GridData* LevelGridSearch::NewCell() {
    // The pool is sized for the largest board; a bigger record grows it rather than failing.
    if (GridPool.Left() == 0) return &cells_.emplace_back();
    return GridPool.Get();
}

void LevelGridSearch::Build(const LevelJsonData& level) {
    Clear();
    gridWidth = std::max(0, level.gridNumRows);
    gridHeight = std::max(0, level.gridNumColumns);
    LogicData.resize(static_cast<size_t>(gridWidth));
    for (int x = 0; x < gridWidth; ++x) {
        auto& row = LogicData[static_cast<size_t>(x)];
        row.assign(static_cast<size_t>(gridHeight), nullptr);
        for (int y = 0; y < gridHeight; ++y) {
            GridData* cell = NewCell();
            cell->id = x + y * gridWidth;
            cell->pos = {x, y};
            cell->status = GridStatus::None;
            cell->isObstacle = false;
            cell->isSite = level.IsSite(cell->pos);
            cell->GridParams = {1, 1, static_cast<uint8_t>(cell->isSite ? 0 : 1), 1};
            row[static_cast<size_t>(y)] = cell;
        }
    }
    for (const auto& car : level.people)
        if (GridData* cell = GetGrid(car.initialPos)) cell->status = GridStatus::Fill;
    const size_t count = static_cast<size_t>(gridWidth) * static_cast<size_t>(gridHeight);
    byId_.assign(count, nullptr);
    for (const auto& row : LogicData)
        for (GridData* cell : row) byId_[static_cast<size_t>(cell->id)] = cell;
    // The sides never change after the build: the links the search follows are fixed here,
    // a side passable when both cells keep it open (a closed side blocks both ways).
    Layout walled;
    walled.cells.fill(&wall_);
    layout_.assign(count, walled);
    const int step[4] = {-1, gridWidth, 1, -gridWidth};  // by id: up, right, down, left
    for (GridData* cell : byId_) {
        Layout& l = layout_[static_cast<size_t>(cell->id)];
        const bool inside[4] = {cell->pos.x > 0, cell->pos.y + 1 < gridHeight, cell->pos.x + 1 < gridWidth,
                                cell->pos.y > 0};
        for (size_t i = 0; i < 4; ++i) {
            if (!inside[i] || cell->GridParams[i] == 0) continue;
            const int n = cell->id + step[i];
            if (byId_[static_cast<size_t>(n)]->GridParams[static_cast<size_t>(WallData[i])] == 0) continue;
            l.links[i] = n;
            l.cells[i] = byId_[static_cast<size_t>(n)];
        }
    }
    if (nodes_.size() < count) nodes_.resize(count);
    // F is at most a path through every cell plus the longest estimate.
    const size_t largestF = count + static_cast<size_t>(gridWidth + gridHeight) + 1;
    if (open_.size() < largestF) open_.resize(largestF);
}

void LevelGridSearch::Clear() {
    for (auto& row : LogicData)
        for (GridData*& cell : row) {
            if (!cell) continue;
            cell->root = nullptr;
            cell->agent.reset();
            GridPool.Recycle(cell);
            cell = nullptr;
        }
    byId_.clear();
    layout_.clear();
}

LevelGridSearch::GridData* LevelGridSearch::GetGrid(const Vector2Int& pos) const {
    if (!Inside(pos) || static_cast<size_t>(pos.x) >= LogicData.size()) return nullptr;
    const auto& row = LogicData[static_cast<size_t>(pos.x)];
    return static_cast<size_t>(pos.y) < row.size() ? row[static_cast<size_t>(pos.y)] : nullptr;
}

LevelGridSearch::GridStatus LevelGridSearch::GetGridStatus(const Vector2Int& pos) const {
    const GridData* cell = GetGrid(pos);
    return cell ? cell->status : GridStatus::Fill;
}

void LevelGridSearch::SetGridStatus(const Vector2Int& pos, GridStatus status) {
    if (GridData* cell = GetGrid(pos)) cell->status = status;
}

void LevelGridSearch::SetAgent(const Vector2Int& pos, engine::Ref<PoolNode_MoveAgent> agent) {
    GridData* cell = GetGrid(pos);
    if (!cell) return;
    cell->status = agent ? GridStatus::Fill : GridStatus::None;
    cell->agent = std::move(agent);
}

void LevelGridSearch::FindPath(const Vector2Int& start, const Vector2Int& end) {
    if (isFinding) return;
    GridData* from = GetGrid(start);
    GridData* to = GetGrid(end);
    if (!from || !to) {
        Path.clear();
        return;
    }
    _FindPath(*from, *to);
}

inline uint32_t LevelGridSearch::NextStamp() {
    if (++stamp_ == 0) {  // wrapped: forget every mark once
        std::fill(nodes_.begin(), nodes_.end(), SearchNode{});
        for (Bucket& b : open_) b.stamp = 0;
        stamp_ = 1;
    }
    return stamp_;
}

void LevelGridSearch::InsertInOpeningOrder(Bucket& b, int32_t id) {
    const uint32_t order = nodes_[static_cast<size_t>(id)].order;
    auto at = std::upper_bound(b.ids.begin() + static_cast<std::ptrdiff_t>(b.head), b.ids.end(), order,
                               [this](uint32_t o, int32_t other) { return o < nodes_[static_cast<size_t>(other)].order; });
    b.ids.insert(at, id);
}

void LevelGridSearch::_FindPath(GridData& start, GridData& end) {
    if (isFinding) return;
    Path.clear();
    isFinding = true;
    const uint32_t stamp = NextStamp();
    // Locals for the hot loop: nothing written through the cells can move them.
    SearchNode* const nodes = nodes_.data();
    const Layout* const layout = layout_.data();
    GridData* const* const cells = byId_.data();
    Bucket* const buckets = open_.data();
    const size_t bucketCount = open_.size();  // Build made room for the largest F a search reaches
    size_t lowest = bucketCount;              // no bucket below holds an entry of this search
    uint32_t opened = 0;
    bool requeued = false;  // until a cell's F falls, no queued entry can be out of date
    const int endX = end.pos.x, endY = end.pos.y;
    const auto estimate = [endX, endY](const GridData& c) { return std::abs(endX - c.pos.x) + std::abs(endY - c.pos.y); };
    // Queues an open cell in the bucket of its F: last when it was just opened, else (its F
    // fell) at its opening place.
    const auto push = [&](int32_t id, int32_t fValue, bool justOpened) {
        const size_t f = static_cast<size_t>(std::max(0, fValue));
        Bucket& b = buckets[f];
        if (b.stamp != stamp) {  // left over from an earlier search
            b.ids.clear();
            b.head = 0;
            b.stamp = stamp;
        }
        lowest = std::min(lowest, f);
        if (justOpened || b.ids.size() == b.head || nodes[b.ids.back()].order < nodes[id].order)
            b.ids.push_back(id);
        else
            InsertInOpeningOrder(b, id);
    };
    // The open cell with the smallest F, the earliest opened among equals; -1 when none is left.
    const auto pop = [&]() -> int32_t {
        for (; lowest < bucketCount; ++lowest) {
            Bucket& b = buckets[lowest];
            if (b.stamp != stamp) continue;
            while (b.head < b.ids.size()) {
                const int32_t id = b.ids[b.head++];
                // Skipped: a cell taken already, or one queued again with a smaller F since.
                if (requeued && (nodes[id].closed || static_cast<size_t>(nodes[id].f) != lowest)) continue;
                return id;
            }
        }
        return -1;
    };

    // The start is never opened through a neighbour; it gets this search's costs so that no
    // value from an earlier search shifts the G of the cells reached from it.
    SearchNode& first = nodes[start.id];
    first = {stamp, opened++, 0, estimate(start), -1, false};
    start.G = 0;
    start.H = start.F = static_cast<float>(first.f);
    push(start.id, first.f, true);
    const SearchNode& endNode = nodes[end.id];
    for (int budget = kSearchRounds;; --budget) {
        const int32_t current = budget == 0 ? -1 : pop();
        if (current < 0) {
            isFinding = false;
            return;
        }
        SearchNode& here = nodes[current];
        here.closed = true;
        GridData* const hereCell = cells[current];
        const int g = here.g + 1;  // every step is one row or one column
        const int32_t cameFrom = here.parent;  // taken already: no need to look at it
        const Layout& around = layout[current];
        // The four sides in NeighborData order, spelled out so that each is straight code.
        const auto visit = [&](size_t i) {
            const int32_t link = around.links[i];
            if (link == cameFrom) return;
            GridData* n = around.cells[i];
            if (n->status != GridStatus::None || n->isObstacle) return;  // cars, reservations, gates, walls
            SearchNode& node = nodes[link];
            if (node.stamp != stamp) {
                const int h = estimate(*n);
                node = {stamp, opened++, g, g + h, current, false};
                n->root = hereCell;
                n->G = static_cast<float>(g);
                n->H = static_cast<float>(h);
                n->F = static_cast<float>(node.f);
                push(link, node.f, true);
            } else if (!node.closed && g < node.g) {
                node.f += g - node.g;
                node.g = g;
                node.parent = current;
                n->root = hereCell;
                n->G = static_cast<float>(g);
                n->F = static_cast<float>(node.f);
                requeued = true;
                push(link, node.f, false);  // keeps its place among equals: its opening order
            }
        };
        visit(0);
        visit(1);
        visit(2);
        visit(3);
        if (endNode.stamp == stamp && !endNode.closed) break;
    }

    Path.push_back(end.pos);
    for (int32_t id = end.id; id != start.id;) {
        if (Path.size() >= kMaxPath) break;
        id = nodes[id].parent;
        if (id < 0) break;
        Path.push_back(cells[id]->pos);
    }
    isFinding = false;
}

}  // namespace game
