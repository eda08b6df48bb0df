// game/gameplay/GameControllerBase.h
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class NotifyEvent;

/// Keeps the level status and turns the four flow commands of the game channel ("GameStart",
/// "GameReload", "GameWin", "GameOver") into hooks; every other game command goes to
/// OnGameEvent. A win or a fail counts only while playing, so the first one decides and one
/// posted while paused is dropped.
class GameControllerBase : public engine::Component {
    GP_OBJECT(GameControllerBase, engine::Component)

public:
    static constexpr int kStatusIdle = 0;  ///< idle or paused
    static constexpr int kStatusPlaying = 1;
    static constexpr int kStatusFailed = 101;
    static constexpr int kStatusWon = 102;

    /// Platform services the flow asks for, wired by the boot (GameEnter) so that tests can
    /// stand in for them; unset, the call is skipped.
    struct Services {
        std::function<void()> ShowBanner;     ///< the banner ad at level entry
        std::function<bool()> HasAppReview;   ///< a review component exists
        std::function<void()> ShowAppReview;  ///< ask for the in-app review
    };
    static inline Services services;

    bool isInitBanner = false;  ///< show the banner ad at each level entry
    int status = kStatusIdle;
    bool isFirstEnter = false;  ///< the player's level progress differs from the level played

    void Awake() override;
    void Start() override;
    void Update() override { OnUpdate(); }
    void OnDestroy() override;

    /// The game channel's listener.
    void GameMsgEvent(NotifyEvent& e);
    void SDKInit();
    /// Ends the loading screen.
    void SendLoadingOver();

    virtual void OnAwake() {}
    virtual void OnReset();
    virtual void OnInit(bool /*isFirstEnter*/) {}
    virtual void OnGameBegin() { status = kStatusPlaying; }
    virtual void OnGameReload() {}
    virtual void OnGameWin() {}
    virtual void OnGameFail() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnGameReborn() {}
    virtual void OnGameEvent(const NotifyEvent& /*e*/) {}
    virtual void OnGameDestroy() {}
    virtual void LevelNext() {}
    virtual void Analysis_GameReady();
    virtual void Analysis_GameStart();
    virtual void Analysis_GameWin();
    virtual void Analysis_GameFail(const std::string& reason);

protected:
    /// A "GameWin" came while the level was paused or failed and was dropped: play that goes
    /// on (resume, extra moves or time) may win the board that completed meanwhile. Cleared
    /// by a win that counts and by a reset.
    bool winDropped() const { return winDropped_; }

private:
    static bool ComputeFirstEnter();
    bool subscribed_ = false;
    bool winDropped_ = false;
};

}  // namespace game
