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

void LevelGridSearch::GetSurroundPoints(const GridData& c, Neighbours& out) const {
    out.count = 0;
    for (size_t i = 0; i < NeighborData.size(); ++i) {
        const Vector2Int p = c.pos + NeighborData[i];
        if (p.x < 0 || c.GridParams[i] == 0) continue;
        GridData* n = GetGrid(p);
        if (!n || n->status != GridStatus::None || n->isObstacle) continue;
        if (n->GridParams[static_cast<size_t>(WallData[i])] == 0) continue;
        out.cells[static_cast<size_t>(out.count++)] = n;
    }
}

bool LevelGridSearch::Contains(const std::vector<GridData*>& list, const GridData* cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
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

void LevelGridSearch::_FindPath(GridData& start, GridData& end) {
    if (isFinding) return;
    Path.clear();
    isFinding = true;
    open_.clear();
    close_.clear();
    // The start is never opened through a neighbour; give it this search's costs so that no
    // value from an earlier search shifts the G of the cells reached from it.
    start.G = 0;
    start.H = static_cast<float>(std::abs(end.pos.x - start.pos.x) + std::abs(end.pos.y - start.pos.y));
    start.F = start.H;
    open_.push_back(&start);
    int budget = kSearchRounds;
    Neighbours around;
    for (;;) {
        if (budget == 0 || open_.empty()) {
            isFinding = false;
            return;
        }
        // Smallest F; among equals the one nearest the front (added earliest) wins.
        size_t best = 0;
        float bestF = std::numeric_limits<float>::max();
        for (size_t i = 0; i < open_.size(); ++i)
            if (open_[i]->F < bestF) {
                bestF = open_[i]->F;
                best = i;
            }
        GridData* current = open_[best];
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(best));
        close_.push_back(current);

        GetSurroundPoints(*current, around);
        for (int k = 0; k < around.count; ++k) {
            GridData* n = around.cells[static_cast<size_t>(k)];
            if (Contains(close_, n)) continue;
            const float g = current->G + static_cast<float>(std::abs(n->pos.x - current->pos.x) +
                                                            std::abs(n->pos.y - current->pos.y));
            if (!Contains(open_, n)) {
                n->root = current;
                n->H = static_cast<float>(std::abs(end.pos.x - n->pos.x) + std::abs(end.pos.y - n->pos.y));
                n->G = g;
                n->F = n->G + n->H;
                open_.push_back(n);
            } else if (g < n->G) {
                n->root = current;
                n->G = g;
                n->F = n->H + g;
            }
        }
        --budget;
        if (Contains(open_, &end)) break;
    }

    Path.push_back(end.pos);
    for (const GridData* cell = &end; cell->id != start.id;) {
        if (Path.size() >= kMaxPath || !cell->root) break;
        cell = cell->root;
        Path.push_back(cell->pos);
    }
    isFinding = false;
}

}  // namespace game
