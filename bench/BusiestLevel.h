// bench/BusiestLevel.h
// The busiest level of the shipped set on the game scene's board, and its cars sent driving,
// for the benchmarks that time a frame of play.
#pragma once
#include <memory>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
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

/// Lays the level out on the board and shows it, as the play command does.
inline void ShowLevel(game::GameManager& board, std::shared_ptr<const game::LevelJsonData> level) {
    board.RemoveLevel();
    board.levelData = std::move(level);
    board.BuildSpline();
    board.ShowGame();
}

/// Taps every car that is away, then its target, so as many cars drive at once as can.
inline int SendCars(game::GameManager& board) {
    engine::Camera* cam = board.camera.get();
    if (!cam) return 0;
    int sent = 0;
    for (const auto& ref : board.MoveAgents) {
        game::PoolNode_MoveAgent* car = ref.get();
        if (!car || car->isArrive()) continue;
        board.OnTouchBegin(cam->WorldToScreenPoint(board.CalcPosWorld(car->Pos)));
        board.OnTouchBegin(cam->WorldToScreenPoint(board.CalcPosWorld(car->TargetPos)));
        if (car->status == 1) ++sent;
        if (board.isSelect()) board.OnTouchBegin(cam->WorldToScreenPoint(board.CalcPosWorld(board.SelectPos)));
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
