// app/PlayView.cpp
#include "app/PlayView.h"

#include <algorithm>

#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelJsonData.h"
#include "game/gameplay/PoolNode_Bomb.h"
#include "game/gameplay/PoolNode_MoveAgent.h"

namespace gridpark {
namespace {

// Takes a snapshot of a live board as plain values and turns such a snapshot into one line of
// text. ReadBoard follows the caller's car index list and the board's own level record, so every
// list in the result keeps a fixed order and two views can be compared field by field. Describe
// needs the level record the cars were listed from, since it pairs cars and labels by index alone.
std::string Cell(game::Vector2Int p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

}  // namespace

std::string PlayView::Describe(const game::LevelJsonData& level) const {
    std::string out = "cars";
    for (size_t i = 0; i < cars.size(); ++i) {
        out += ' ';
        // A view with more cars than the record has people prints "?" for the surplus instead of
        // reading past the end.
        out += i < level.people.size() ? level.Label(level.people[i]) : "?";
        out += ' ' + Cell(cars[i]);
    }
    out += "; gates shut";
    if (closedGates.empty()) out += " none";
    for (game::Vector2Int g : closedGates) out += ' ' + Cell(g);
    if (!bombs.empty()) {
        out += "; bombs";
        for (int b : bombs)
            out += b == kDead ? " dead" : b == kMissing ? " missing" : ' ' + std::to_string(b);
    }
    out += "; moves left " + std::to_string(movesLeft);
    return out;
}

PlayView ReadBoard(const game::GameManager& board, const std::vector<int>& agentOfCar) {
    PlayView v;
    const game::LevelJsonData* level = board.levelData.get();
    for (int agent : agentOfCar) {
        const auto* car = agent >= 0 && static_cast<size_t>(agent) < board.MoveAgents.size()
                              ? board.MoveAgents[static_cast<size_t>(agent)].get()
                              : nullptr;
        // A car that is not on the board still takes a slot, at (-1,-1), so the cars after it keep
        // their index.
        v.cars.push_back(car ? car->Pos : game::Vector2Int{-1, -1});
    }
    if (level) {
        for (const auto& key : level->obstacles)
            for (game::Vector2Int g : key.ObstaclePos) {
                const auto* cell = board.GridSearch.GetGrid(g);
                // A cell listed under two keys is added once, at its first place in the record.
                if (cell && cell->isObstacle &&
                    std::find(v.closedGates.begin(), v.closedGates.end(), g) == v.closedGates.end())
                    v.closedGates.push_back(g);
            }
        // Every record starts as missing and is overwritten only when a car carrying its bomb
        // turns up: with three records and bombs 0 and 2 found, slot 1 stays -2.
        v.bombs.assign(level->bombs.size(), PlayView::kMissing);
        for (const auto& ref : board.MoveAgents) {
            const auto* car = ref.get();
            const auto* bomb = car ? car->Bomb.get() : nullptr;
            if (bomb && bomb->Id >= 0 && static_cast<size_t>(bomb->Id) < v.bombs.size())
                v.bombs[static_cast<size_t>(bomb->Id)] = bomb->IsLive ? bomb->Count() : PlayView::kDead;
        }
    }
    v.movesLeft = board.MoveCount();
    return v;
}

}  // namespace gridpark
