// app/AutoplayBot.h
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {
class GameController;
class GameManager;
struct LevelJsonData;
}  // namespace game

namespace gridpark {

/// Plays levels of the "Game" scene as a player would: taps at the screen points of a car's
/// cell and of its target cell, found through the board's camera, and answers each result
/// window with the command its button would post. Prints one line per level and quits the
/// run after `levels` levels, or with a failure when a level outlasts its frame budget.
class AutoplayBot : public engine::Component {
    GP_OBJECT(AutoplayBot, engine::Component)

public:
    static constexpr int kLevelFrameBudget = 60 * 180;

    int levels = 1;             ///< levels to play
    std::FILE* out = stdout;    ///< where the level lines go
    int played = 0;
    bool failed = false;        ///< a level did not end within the budget

    /// The bot of a run: kept across scenes.
    static AutoplayBot* Create(int levels, std::FILE* out = stdout);

    void Update() override;

    /// Presses a control of the open windows by its path, as a player does (TapButton).
    /// False while it cannot be pressed yet (its window still opening, the cover up): the
    /// caller tries again in a later frame; the reason is kept and printed should the
    /// level run out of frames meanwhile.
    bool Press(std::string_view path);

private:
    enum class Phase { WaitBoard, Play, Result };
    void BeginLevel(game::GameController& flow, game::GameManager& board);
    void PlayStep(game::GameManager& board);
    void Finish(bool ok);

    Phase phase_ = Phase::WaitBoard;
    engine::Ref<game::GameController> flow_;
    const game::LevelJsonData* level_ = nullptr;  ///< the level being played
    int levelId_ = 0;
    int frames_ = 0;
    int moves_ = 0;
    size_t next_ = 0;    ///< the car to try next
    int carIndex_ = -1;  ///< the car tapped last, checked once it settles
    int fromRow_ = 0, fromCol_ = 0;
    std::string window_, reason_;
    std::string tapError_;  ///< why the last Press failed, empty after a press
    bool resultSeen_ = false;
};

}  // namespace gridpark
