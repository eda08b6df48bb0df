// app/AutoplayBot.h
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/Vector2Int.h"

namespace game {
class GameController;
class GameManager;
struct LevelJsonData;
}  // namespace game

namespace gridpark {

class LevelPlan;

/// Plays levels of the "Game" scene as a player would. For each level it asks the level
/// tools' exact solver for a shortest plan, then plays it by taps at the screen points of
/// a car's cell and of its destination, found through the board's camera. After every move
/// it holds what the board shows against what the rules model says (`PlayView`): when they
/// part (a car refused or landing elsewhere, a bomb going off, a win or fail at the wrong
/// move) it stops with a "plan diverged" line naming the move and both views, so every
/// level it plays also checks the board against the rules. Each result window is answered
/// with the command its button would post; a shop that opens on the way is closed by its
/// close button. Prints one line per level and quits the run
/// after `levels` levels, or with a failure when a level outlasts its frame budget or no
/// input is accepted for `kIdleSeconds` of game time.
class AutoplayBot : public engine::Component {
    GP_OBJECT(AutoplayBot, engine::Component)

public:
    static constexpr int kLevelFrameBudget = 60 * 180;
    static constexpr float kIdleSeconds = 10;  ///< game time without an accepted tap that ends the run

    int levels = 1;           ///< levels to play
    std::FILE* out = stdout;  ///< where the level lines go
    int played = 0;
    bool failed = false;  ///< a level did not end well: budget, idle, no plan or a divergence

    /// The bot of a run: kept across scenes.
    static AutoplayBot* Create(int levels, std::FILE* out = stdout);
    ~AutoplayBot() override;

    void Update() override;

    /// Presses a control of the open windows by its path, as a player does (TapButton).
    /// False while it cannot be pressed yet (its window still opening, the cover up): the
    /// caller tries again in a later frame; the reason is kept and printed should the
    /// level run out of frames meanwhile.
    bool Press(std::string_view path);

    /// The plan of the level being played, none between levels.
    const LevelPlan* Plan() const { return plan_.get(); }

private:
    /// The consent dialog asks at a first start: the bot taps Yes. True while it asks.
    bool AnswerConsent();
    /// True while a store sheet is up (its cancel pressed or to be pressed).
    bool CancelStoreSheet();
    enum class Phase { WaitBoard, Play, Result };
    /// Where the current move stands: the car to tap, its selection to see, its drive to end.
    enum class Step { TapCar, Select, Drive };

    void BeginLevel(game::GameController& flow, game::GameManager& board);
    void PlayStep(game::GameController& flow, game::GameManager& board);
    /// The move tapped last has come to rest: the model plays it too, and both must agree.
    void CheckMove(game::GameController& flow, game::GameManager& board);
    void AnswerResult();
    /// A shop opened over the level (a pop-up's coins ran short) is closed by a tap on its
    /// close button: the bot buys nothing. True while a shop is open.
    bool CloseShop();
    void Diverged(const game::GameManager& board, const std::string& what);
    void Accepted() { idle_ = 0; }
    void Finish(bool ok);

    Phase phase_ = Phase::WaitBoard;
    Step step_ = Step::TapCar;
    engine::Ref<game::GameController> flow_;
    std::unique_ptr<LevelPlan> plan_;
    std::vector<int> agentOfCar_;  ///< per car of the record, its index in the board's MoveAgents
    game::Vector2Int from_, to_;   ///< the move being played
    int car_ = -1;                 ///< the car of the move, by its index in the record; -1 past the plan
    int move_ = 0;                 ///< the move's number, from 1
    int levelId_ = 0;
    int frames_ = 0;
    float idle_ = 0;  ///< game seconds since the board last took a tap
    std::string window_, reason_;
    std::string tapError_;  ///< why the last Press failed, empty after a press
    bool resultSeen_ = false;
};

}  // namespace gridpark
