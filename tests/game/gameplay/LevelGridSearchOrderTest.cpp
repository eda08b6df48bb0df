// tests/game/gameplay/LevelGridSearchOrderTest.cpp
// The board's search gives, cell for cell, the path of the plain list search it replaced:
// an open list walked from its front for the smallest F (the earliest added wins a tie), a
// closed list, both searched end to end. Checked over the first moves of every shipped
// level, every car to every cell, and over boards with gates and closed cells besides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/gameplay/LevelConfigData.h"
#include "game/gameplay/LevelGridSearch.h"
#include "game/gameplay/LevelJsonData.h"

namespace game {
namespace {

using Status = LevelGridSearch::GridStatus;
using Path = std::vector<Vector2Int>;

/// The list search, step by step as the board first did it, reading the cells of `grid`.
Path ListSearch(const LevelGridSearch& grid, Vector2Int from, Vector2Int to) {
    struct Node {
        Vector2Int pos;
        int id = 0;
        float F = 0, G = 0, H = 0;
        int root = -1;
    };
    Path path;
    const LevelGridSearch::GridData* start = grid.GetGrid(from);
    const LevelGridSearch::GridData* end = grid.GetGrid(to);
    if (!start || !end) return path;
    const int rows = grid.Width(), columns = grid.Height();
    std::vector<Node> nodes(static_cast<size_t>(rows * columns));
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < columns; ++y) {
            const auto* cell = grid.GetGrid({x, y});
            nodes[static_cast<size_t>(cell->id)].pos = cell->pos;
            nodes[static_cast<size_t>(cell->id)].id = cell->id;
        }
    auto cellOf = [&](const Node& n) { return grid.GetGrid(n.pos); };
    auto contains = [](const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    std::vector<int> open{start->id}, closed;
    Node& first = nodes[static_cast<size_t>(start->id)];
    first.G = 0;
    first.H = static_cast<float>(std::abs(to.x - from.x) + std::abs(to.y - from.y));
    first.F = first.H;
    for (int budget = LevelGridSearch::kSearchRounds;; --budget) {
        if (budget == 0 || open.empty()) return path;
        size_t best = 0;
        float bestF = std::numeric_limits<float>::max();
        for (size_t i = 0; i < open.size(); ++i)
            if (nodes[static_cast<size_t>(open[i])].F < bestF) {
                bestF = nodes[static_cast<size_t>(open[i])].F;
                best = i;
            }
        Node& current = nodes[static_cast<size_t>(open[best])];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        closed.push_back(current.id);
        const auto* c = cellOf(current);
        for (size_t i = 0; i < 4; ++i) {
            const Vector2Int p = current.pos + LevelGridSearch::NeighborData[i];
            if (p.x < 0 || c->GridParams[i] == 0) continue;
            const auto* n = grid.GetGrid(p);
            if (!n || n->status != Status::None || n->isObstacle) continue;
            if (n->GridParams[static_cast<size_t>(LevelGridSearch::WallData[i])] == 0) continue;
            if (contains(closed, n->id)) continue;
            Node& next = nodes[static_cast<size_t>(n->id)];
            const float g = current.G + 1;
            if (!contains(open, n->id)) {
                next.root = current.id;
                next.H = static_cast<float>(std::abs(to.x - p.x) + std::abs(to.y - p.y));
                next.G = g;
                next.F = next.G + next.H;
                open.push_back(n->id);
            } else if (g < next.G) {
                next.root = current.id;
                next.G = g;
                next.F = next.H + g;
            }
        }
        if (contains(open, end->id)) break;
    }
    path.push_back(to);
    for (int id = end->id; id != start->id;) {
        if (path.size() >= LevelGridSearch::kMaxPath || nodes[static_cast<size_t>(id)].root < 0) break;
        id = nodes[static_cast<size_t>(id)].root;
        path.push_back(nodes[static_cast<size_t>(id)].pos);
    }
    return path;
}

/// Every car of the board's layout to every cell of it (with `movesOnly`, to every cell a tap
/// sends it to: not one with a car or a reservation), both searches; returns the number of
/// searches that found a way.
int CompareFirstMoves(LevelGridSearch& grid, const LevelJsonData& level, const std::string& name,
                      bool movesOnly = false) {
    int found = 0;
    for (const auto& car : level.people)
        for (int x = 0; x < grid.Width(); ++x)
            for (int y = 0; y < grid.Height(); ++y) {
                if (movesOnly && grid.GetGridStatus({x, y}) != Status::None) continue;
                grid.FindPath(car.initialPos, {x, y});
                const Path expected = ListSearch(grid, car.initialPos, {x, y});
                EXPECT_EQ(grid.Path, expected) << name << ": car at " << car.initialPos.x << "," << car.initialPos.y
                                               << " to " << x << "," << y;
                if (grid.Path != expected) return found;  // one report per board is enough
                found += !grid.Path.empty();
            }
    return found;
}

TEST(LevelGridSearchOrderTest, EveryShippedLevelsFirstMovesTakeTheSamePaths) {
    std::ifstream file(std::string(GRIDPARK_CONTENT_DIR) + "/Levels/All_Level_Config.json");
    ASSERT_TRUE(file);
    auto set = LevelConfigData::Read(nlohmann::json::parse(file), "All_Level_Config");
    ASSERT_FALSE(set->levelData.empty());
    LevelGridSearch grid;
    grid.Init(LevelGridSearch::kPoolCount);
    int found = 0;
    for (size_t i = 0; i < set->levelData.size(); ++i) {
        const LevelJsonData& level = set->levelData[i];
        grid.Build(level);
        // As the board lays it out: every gate closed until its key's car moves.
        for (const auto& rec : level.obstacles)
            for (const auto& pos : rec.ObstaclePos)
                if (auto* cell = grid.GetGrid(pos)) cell->isObstacle = true;
        found += CompareFirstMoves(grid, level, "level " + std::to_string(i), true);
    }
    EXPECT_GT(found, 1000) << "the levels leave their cars room to move";
}

TEST(LevelGridSearchOrderTest, RandomBoardsWithSitesGatesAndReservationsTakeTheSamePaths) {
    std::mt19937 random(7);
    LevelGridSearch grid;
    grid.Init(LevelGridSearch::kPoolCount);
    for (int board = 0; board < 60; ++board) {
        LevelJsonData level;
        level.gridNumRows = 3 + static_cast<int>(random() % 8);
        level.gridNumColumns = 3 + static_cast<int>(random() % 8);
        level.grid.assign(static_cast<size_t>(level.gridNumRows * level.gridNumColumns), 0);
        for (int& cell : level.grid) cell = random() % 5 == 0 ? 1 : 0;
        for (int x = 0; x < level.gridNumRows; ++x)
            for (int y = 0; y < level.gridNumColumns; ++y)
                if (random() % 4 == 0) level.people.push_back({{x, y}, {x, y}});
        grid.Build(level);
        for (int x = 0; x < level.gridNumRows; ++x)
            for (int y = 0; y < level.gridNumColumns; ++y) {
                auto* cell = grid.GetGrid({x, y});
                if (cell->status != Status::None) continue;
                const auto roll = random() % 12;
                if (roll == 0) cell->isObstacle = true;
                if (roll == 1) cell->status = Status::MovingTarget;
            }
        CompareFirstMoves(grid, level, "random board " + std::to_string(board));
    }
}

}  // namespace
}  // namespace game
