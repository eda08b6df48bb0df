// app/LevelPlan.cpp
#include "app/LevelPlan.h"

#include <algorithm>

#include "game/gameplay/LevelJsonData.h"
#include "tools/levels/model/LevelValidator.h"
#include "tools/levels/model/Solver.h"

namespace gridpark {
namespace {

levels::GridPos Pos(game::Vector2Int p) {
    return {p.x, p.y};
}

/// The game's record in the model's own record type, field by field.
levels::LevelJsonData ToModel(const game::LevelJsonData& g) {
    levels::LevelJsonData l;
    l.levelType = g.levelType, l.moveCount = g.moveCount, l.levelTime = g.levelTime;
    l.gridNumRows = g.gridNumRows, l.gridNumColumns = g.gridNumColumns, l.skipDuration = g.skipDuration;
    // The grid and the names are copied as they stand; only records holding positions need
    // converting below.
    l.grid = g.grid;
    l.rowNames = g.rowNames, l.colNames = g.colNames;
    for (const auto& p : g.people) l.people.push_back({Pos(p.initialPos), Pos(p.targetPos)});
    for (const auto& b : g.bombs) l.bombs.push_back({Pos(b.Pos), b.BombTimes});
    for (const auto& k : g.obstacles) {
        levels::LevelJsonData_KeyObstacle key;
        for (game::Vector2Int gate : k.ObstaclePos) key.ObstaclePos.push_back(Pos(gate));
        key.KeyPos = Pos(k.KeyPos);
        l.obstacles.push_back(std::move(key));
    }
    return l;
}

}  // namespace

// Leaves one of three states. A refused record sets error_ and creates no board; a level without a
// win has a board but no moves; otherwise moves_ holds the plan. In the first two Length is 0, so
// Finished is true at once and the next-move methods must not be called.
LevelPlan::LevelPlan(const game::LevelJsonData& level) {
    const levels::LevelJsonData record = ToModel(level);
    if (auto errors = levels::Validate(record); !errors.empty()) {
        error_ = "the rules model refuses the level: " + errors.front();
        return;
    }
    board_ = std::make_unique<levels::BoardModel>(record);
    // The rules are built on the board, which the class declares first and so destroys after them.
    rules_ = std::make_unique<levels::Rules>(*board_);
    state_ = rules_->Start();
    // Two keys may list the same gate; it is kept once, at its first appearance, and View reports
    // closed gates in that order.
    for (const auto& key : record.obstacles)
        for (levels::GridPos g : key.ObstaclePos)
            if (std::find(gates_.begin(), gates_.end(), board_->Id(g)) == gates_.end())
                gates_.push_back(board_->Id(g));
    levels::Solver solver(*rules_);
    auto solution = solver.Solve(board_->MoveLimit());
    if (!solution) {
        error_ = "the rules model finds no win within " + std::to_string(board_->MoveLimit()) + " moves";
        return;
    }
    moves_ = std::move(solution->moves);
}

game::Vector2Int LevelPlan::Cell(int id) const {
    const levels::GridPos p = board_->Pos(id);
    return {p.x, p.y};
}

int LevelPlan::NextCar() const {
    // Needs a plan that is not Finished, since the index is not checked; NextFrom, NextTo and
    // Advance need the same.
    return moves_[static_cast<size_t>(played_)].car;
}

game::Vector2Int LevelPlan::NextFrom() const {
    // Read from the current state and not from the move, so it must be asked before Advance
    // changes that state.
    return Cell(state_.cell[static_cast<size_t>(NextCar())]);
}

game::Vector2Int LevelPlan::NextTo() const {
    return Cell(moves_[static_cast<size_t>(played_)].dest);
}

levels::Outcome LevelPlan::Advance() {
    // Apply gets the number of moves made before this one, and the count rises afterwards. With a
    // limit of 10, the third move is applied with 2 and View then shows 7 left.
    last_ = rules_->Apply(state_, moves_[static_cast<size_t>(played_)], played_);
    ++played_;
    return last_;
}

PlayView LevelPlan::View() const {
    PlayView v;
    // A refused level has no board, and its view stays empty.
    if (!board_) return v;
    for (int c = 0; c < board_->CarCount(); ++c) v.cars.push_back(Cell(state_.cell[static_cast<size_t>(c)]));
    const levels::CellMask closed = rules_->ClosedGates(state_);
    for (int g : gates_)
        if (levels::Has(closed, g)) v.closedGates.push_back(Cell(g));
    // Dead bombs keep their place as kDead, so an index means the same bomb after every move. A
    // live bomb with 5 turns shows 3 after two moves.
    for (int b = 0; b < static_cast<int>(board_->Bombs().size()); ++b)
        v.bombs.push_back(rules_->BombLive(state_, b)
                              ? board_->Bombs()[static_cast<size_t>(b)].bombTimes - played_
                              : PlayView::kDead);
    v.movesLeft = board_->MoveLimit() - played_;
    return v;
}

}  // namespace gridpark
