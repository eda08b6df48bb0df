// app/LevelPlan.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/PlayView.h"
#include "tools/levels/model/Rules.h"

namespace game {
struct LevelJsonData;
}

namespace gridpark {

/// A board's level as the rules model of the level tools reads it, with a shortest plan
/// from the model's exact solver; the model plays the plan along, one move at a time, so
/// what the board shows after each move can be held against what the rules say.
class LevelPlan {
public:
    /// Plans the level: `error` says why there is no plan (the model refuses the record, or
    /// no line wins within its moves).
    explicit LevelPlan(const game::LevelJsonData& level);
    LevelPlan(const LevelPlan&) = delete;
    LevelPlan& operator=(const LevelPlan&) = delete;

    const std::string& error() const { return error_; }
    int Length() const { return static_cast<int>(moves_.size()); }
    int Played() const { return played_; }
    bool Finished() const { return played_ >= Length(); }

    /// The next move: the car (its index in the record's cars), its cell and where it goes.
    int NextCar() const;
    game::Vector2Int NextFrom() const;
    game::Vector2Int NextTo() const;
    /// Plays the next move on the model; what the rules say it leads to.
    levels::Outcome Advance();
    levels::Outcome Last() const { return last_; }

    /// What the rules say the board shows now.
    PlayView View() const;

private:
    game::Vector2Int Cell(int id) const;

    std::unique_ptr<levels::BoardModel> board_;
    std::unique_ptr<levels::Rules> rules_;
    std::vector<int> gates_;  ///< the record's gate cells in order, each once
    levels::PuzzleState state_;
    std::vector<levels::Move> moves_;
    int played_ = 0;
    levels::Outcome last_ = levels::Outcome::Playing;
    std::string error_;
};

}  // namespace gridpark
