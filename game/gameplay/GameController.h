// game/gameplay/GameController.h
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Ref.h"
#include "game/gameplay/GameControllerBase.h"
#include "game/gameplay/GameResLoader.h"

namespace game {

struct LevelJsonData;
class UIPropButton;

/// The level flow of the game scene: loads a level through the loader, starts it, pays a win
/// (coins, hammers, the level passed), charges a fail (one energy), opens the result windows
/// after their delays and carries out the commands the screens post: replay, reset, pause and
/// resume, extra moves and time, leaving. Every other game command goes to the board.
class GameController : public GameControllerBase {
    GP_OBJECT(GameController, GameControllerBase)

public:
    static constexpr std::string_view kWinWindow = "UIGameWin";
    static constexpr std::string_view kFailWindow = "UIGameFail";

    /// What the flow asks of the board (the scene's GameManager); each call is skipped when
    /// unset. The board is wired to these by the scene.
    struct Board {
        std::function<void(std::shared_ptr<const LevelJsonData>)> SetLevelData;
        std::function<void()> BuildSpline;
        std::function<void()> Begin;
        std::function<void()> Replay;
        std::function<void()> RemoveLevel;
        std::function<void(const NotifyEvent&)> OnGameEvent;
        std::function<void()> GameEnd;  ///< stops the HUD countdown
        std::function<void()> Pause;    ///< pauses the HUD countdown
        std::function<void()> Resume;   ///< resumes the HUD countdown
        std::function<void(int)> MoveCountAdd;
        std::function<void(int)> TimeAdd;
        std::function<void(int, UIPropButton*)> TimeAddWithAnimation;  ///< the time prop button's seconds
        std::function<int()> AgentCount;                ///< cars on the board
        std::function<int()> AddFailTime;               ///< counts a fail, returns the count
        std::function<bool()> IsComplete;               ///< every car is home and at rest
    };

    engine::Ref<GameResLoader> resLoader;
    Board manager;
    bool LevelLock = true;  ///< cleared when a level is loaded or replayed
    std::string reason;     ///< the last fail reason, sent to analytics on retry
    int nextType = 0;       ///< the level type after a pass or leaving

    /// Called when a result window has been asked for, with its type name and the fail
    /// reason (empty for a win): the bot learns from it which window to wait for.
    std::function<void(std::string_view window, const std::string& reason)> OnResultWindow;

    void OnAwake() override;
    void OnReset() override;
    void OnInit(bool isFirstEnter) override;
    void OnGameBegin() override;
    void OnGameReload() override;
    void OnGameWin() override;
    void OnGameFail() override;
    void OnGameReborn() override;
    void OnGameEvent(const NotifyEvent& e) override;
    void OnGameDestroy() override {}
    void LevelNext() override;
    void Analysis_GameFail(const std::string& failReason) override;

    /// The loader chose a level and pooled its effects.
    void OnLoadOver();
    void OnBtnBack();
    void OnFail_GiveUp();
    void ShowAppReview();
    /// Opens the window after `delay_to_show_result` seconds of game time.
    void ShowWin(std::string_view window);
    /// Opens the window with the reason after `delay_to_show_fail` seconds of game time.
    void ShowFail(std::string_view window, const std::string& failReason);
    /// A result window waits for its delay.
    bool IsResultPending() const { return resultTask_.IsRunning(); }

    void OnTouchBegin() {}
    void OnNormalLevelAsk() {}

private:
    /// Stops a result window still waiting for its delay: it belongs to the level left.
    void CancelResult();
    void ShowResult(std::string_view window, float delay, std::any data, std::string failReason);
    engine::Task ResultRoutine(std::string window, float delay, std::any data, std::string failReason);
    /// After a resume: a board completed while paused is won now.
    void WinIfComplete();
    static void SetTouch(bool on);
    static int CurrentType();

    engine::TaskHandle resultTask_;
};

}  // namespace game
