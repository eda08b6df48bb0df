// game/gameplay/GameEnter.h
#pragma once
#include "engine/core/Ref.h"
#include <string>

#include "game/framework/FrameworkLauncher.h"
#include "game/gameplay/SequenceLoad.h"

namespace game {

/// The game's entry component in the launch scene. At start it opens the loading screen and
/// runs the boot steps; when they are done (and, with an active A/B test, the remote
/// configuration has answered, which takes at most 4.5 seconds) it posts "InitLoadOver" on
/// `Msg_System` and loads the scene "Game" (or LauncheScene when `auto` is off). A boot that
/// fails shows the error screen with what failed and goes no further.
class GameEnter : public FrameworkLauncher {
    GP_OBJECT(GameEnter, FrameworkLauncher)

public:
    static constexpr int kCreated = 0, kStart = 1, kRunning = 2, kWaitRemote = 3, kDone = 99, kFinished = 100;
    static constexpr int kFailed = -1;
    /// The longest the boot waits for the A/B answer once its steps are done; the A/B
    /// holder answers by then itself, this only guards against one that never does.
    static constexpr float kRemoteWaitSeconds = 4.5f;

    bool isAuto = true;  ///< "auto" in content: load the game scene when the boot ends.
    int status = kCreated;
    int tick = 1;
    int loadTimes = 0;
    SequenceLoad sequenceLoad;
    std::string error;  ///< What failed; empty unless status is kFailed.

    void Update() override;
    void OnDestroy() override;
    void OnComplete();
    void OnRemoteConfigChange();
    static bool IsAbTest();
    /// Gives the level flow the platform services it asks for: the banner ad and the review.
    static void WireLevelFlowServices();

protected:
    void OnAwake() override;
    void GameStart() override;

private:
    static inline engine::Ref<GameEnter> running_;  ///< The entry that boots this run.
    bool refused_ = false;                          ///< A second entry: boots nothing.
    void Announce();
    void ShowBootError(const std::string& message);
    /// Puts the error screen up when the scene just loaded could not be built whole.
    static void ReportUnbuiltScene();
    void StopWaitingRemote();

    int abHandle_ = 0;
    bool abWaiting_ = false;
    double remoteWaitStart_ = 0;
};

}  // namespace game
