// bench/BusiestLevel.h
// The busiest level of the shipped set on the game scene's board, and its cars sent driving,
// for the benchmarks that time a frame of play.
#pragma once
#include <cstdlib>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/GameGuideLayer.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelConfigData.h"
#include "game/gameplay/PoolNode_MoveAgent.h"

namespace gridpark::bench {

/// The valid level with the most pieces (cars, then bombs and gates); null when none is valid.
inline std::shared_ptr<const game::LevelJsonData> BusiestLevel() {
    game::LevelConfigData::RegisterLoader();
    auto set = engine::Resources::Load<game::LevelConfigData>("Levels/All_Level_Config");
    if (!set) return nullptr;
    auto pieces = [](const game::LevelJsonData& level) {
        size_t gates = 0;
        for (const auto& key : level.obstacles) gates += key.ObstaclePos.size();
        return level.people.size() * 1000 + level.bombs.size() + level.obstacles.size() + gates;
    };
    const game::LevelJsonData* busiest = nullptr;
    for (const auto& level : set->levelData)
        if (set->IsValid(&level) && (!busiest || pieces(level) > pieces(*busiest))) busiest = &level;
    return busiest ? std::make_shared<game::LevelJsonData>(*busiest) : nullptr;
}

/// Lays the level out on the board and shows it, as the play command does. A fresh data
/// folder stands on the first tutorial level, whose guide would take only the taps it shows:
/// the guide ends first, as it does once the player has done its steps.
inline void ShowLevel(game::GameManager& board, std::shared_ptr<const game::LevelJsonData> level) {
    board.RemoveLevel();
    board.levelData = std::move(level);
    board.BuildSpline();
    if (board.guideLayer) board.guideLayer->GuideOver();
    board.ShowGame();
}

/// A free cell the car can drive to: its target when the way is open, otherwise the free
/// cell farthest from it that it can reach (the shipped levels are puzzles: most cars start
/// boxed in behind others). {-1, -1} when it cannot move at all.
inline game::Vector2Int ReachableCell(game::GameManager& board, const game::PoolNode_MoveAgent& car) {
    using Status = game::LevelGridSearch::GridStatus;
    auto& grid = board.GridSearch;
    auto reachable = [&](const game::Vector2Int& cell) {
        if (grid.GetGridStatus(cell) != Status::None) return false;
        grid.FindPath(car.Pos, cell);
        return grid.Path.size() >= 2;
    };
    if (reachable(car.TargetPos)) return car.TargetPos;
    game::Vector2Int best{-1, -1};
    int bestDistance = -1;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) {
            const game::Vector2Int cell{x, y};
            const int distance = std::abs(x - car.Pos.x) + std::abs(y - car.Pos.y);
            if (distance > bestDistance && reachable(cell)) {
                best = cell;
                bestDistance = distance;
            }
        }
    return best;
}

/// Taps every car that is away, then a cell it can reach (its target when it can), so as
/// many cars drive at once as can.
inline int SendCars(game::GameManager& board) {
    engine::Camera* cam = board.camera.get();
    if (!cam) return 0;
    auto tap = [&](const game::Vector2Int& cell) { board.OnTouchBegin(cam->WorldToScreenPoint(board.CalcPosWorld(cell))); };
    int sent = 0;
    for (const auto& ref : board.MoveAgents) {
        game::PoolNode_MoveAgent* car = ref.get();
        if (!car || car->isArrive() || car->status == 1) continue;
        const game::Vector2Int cell = ReachableCell(board, *car);
        if (cell.x < 0) continue;
        tap(car->Pos);
        tap(cell);
        if (car->status == 1) ++sent;
        if (board.isSelect()) tap(board.SelectPos);
    }
    return sent;
}

inline int Moving(const game::GameManager& board) {
    int n = 0;
    for (const auto& ref : board.MoveAgents)
        if (ref && ref->status == 1) ++n;
    return n;
}

}  // namespace gridpark::bench
