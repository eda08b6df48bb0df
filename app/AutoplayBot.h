// app/AutoplayBot.h
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CityVisit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/Vector2Int.h"

namespace game {
class MainMenu;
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
/// level it plays also checks the board against the rules. A level outside the tutorial is
/// started by a tap on the lobby's "Btn_Play" once the lobby takes clicks (a win-streak
/// window over it closed first, the energy pop-up paid by its video, the city visited
/// when the hammers cover a building: CityVisit). The result windows are answered
/// by taps on their buttons: after a win the plain continue, and once in a run the video
/// for the multiplied coins; after a fail giving up, then the retry. A simulated ad (the
/// video, or an interstitial) is answered by a tap on its "Close" once it is offered, and a
/// shop that opens on the way is closed by its close button. Once a run, in a level past the
/// tutorial without bombs or keys, it uses the drone: a tap on the HUD's drone button, then one
/// on a car away from home; once the flights are over it asks the solver for a new plan from
/// the board as it stands and plays on (the level's line names the drone's car). Prints one line per level,
/// naming the buttons tapped, and quits the run after `levels` levels, or with a failure
/// when a level outlasts its frame budget or no input is accepted for `kIdleSeconds` of
/// game time.
class AutoplayBot : public engine::Component {
    GP_OBJECT(AutoplayBot, engine::Component)

public:
    static constexpr int kLevelFrameBudget = 60 * 180;
    static constexpr float kIdleSeconds = 10;  ///< game time without an accepted tap that ends the run
    /// Frames a window that took the video tap may stay open before the bot goes on: no ad
    /// was loaded (a toast answered), or the ad gave no reward.
    static constexpr int kVideoWaitFrames = 60;
    /// Frames after the fail window has gone within which the retry prompt must open; past
    /// them the level ended without one (no energy left for another try).
    static constexpr int kRetryWaitFrames = 60;
    /// Frames after a tap on an ad's close before it is tapped again, should the ad stay.
    static constexpr int kAdTapWaitFrames = 30;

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
    enum class Step { TapCar, Select, Drive, DroneButton, DroneCar, DroneFly };
    /// Where the answer to the result windows stands.
    enum class Answer {
        Window,     ///< the win or fail window to open and take taps
        Video,      ///< the video tapped: its ad to show, or the window to close on a ticket
        Closing,    ///< the last button tapped: its window to go
        Retry,      ///< gave up: the retry prompt to open, or the level to end without one
    };

    /// The level waits behind the lobby: its play button is tapped once it takes clicks.
    void AnswerLobby(game::MainMenu& lobby);
    void BeginLevel(game::GameController& flow, game::GameManager& board);
    void PlayStep(game::GameController& flow, game::GameManager& board);
    /// The move tapped last has come to rest: the model plays it too, and both must agree.
    void CheckMove(game::GameController& flow, game::GameManager& board);
    void AnswerResult();
    /// A simulated ad on screen is answered first: its "Close" once it is offered. True while
    /// one shows.
    bool AnswerAd();
    /// Taps a control of an open window as a player does, naming it in the level's line.
    bool PressIn(const char* window, std::string_view path);
    /// The result windows are answered and gone: the level's line, then the next level.
    void EndResult();
    /// A shop opened over the level (a pop-up's coins ran short) is closed by a tap on its
    /// close button: the bot buys nothing. True while a shop is open.
    bool CloseShop();
    void Diverged(const game::GameManager& board, const std::string& what);
    /// The drone is worth a try now: past the tutorial and the level's first move, two moves
    /// or more to go, no bombs or keys (the new plan starts from car cells and moves only),
    /// a drone in stock. Picks the car to fly.
    bool WantsDrone(const game::GameManager& board);
    /// The drone's steps: its button, the car, the flights; then the new plan.
    void DroneStep(game::GameManager& board);
    void Replan(const game::GameManager& board);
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
    int consentWait_ = 0;  ///< frames to wait after a tap on the consent dialog
    bool droneUsed_ = false;     ///< once a run
    int droneCar_ = -1;          ///< the record's car the drone carries
    int droneWait_ = 0;          ///< frames since the drone button's press
    static constexpr int kDroneArmFrames = 30;
    int movesBefore_ = 0;        ///< moves played on earlier plans of this level
    std::string droneNote_;      ///< for the level's line
    bool playTapped_ = false;  ///< Btn_Play was tapped for the level waiting behind the lobby
    bool powerVideoTapped_ = false;  ///< the open energy pop-up's video was tapped
    float lobbyWait_ = 0;      ///< game seconds the lobby has stood without the play tap
    std::string started_;      ///< how the level was started, for its line
    CityVisit city_;           ///< the city visited before the play tap, once a lobby stay
    Answer answer_ = Answer::Window;
    int answerFrames_ = 0;     ///< frames in the current answer step
    engine::Ref<engine::GameObject> answering_;  ///< the window whose button was tapped last
    std::string tapped_;       ///< the buttons tapped in answer to this level's result
    bool videoTapped_ = false;  ///< the multiplied-coin video was tried in this run
    int adTapWait_ = 0;         ///< frames before the ad's close may be tapped again
};

}  // namespace gridpark
