// game/gameplay/GameControllerBase.cpp
#include "game/gameplay/GameControllerBase.h"

#include "engine/core/Time.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/PoolManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/StringDefine.h"

namespace game {

GP_REGISTER(GameControllerBase, "GameControllerBase", "Game.GameControllerBase") {
    t.Field("isInitBanner", &GameControllerBase::isInitBanner);
}

bool GameControllerBase::ComputeFirstEnter() { return GameDefine::level_progress != GameDefine::level; }

// Subscribes before OnAwake, so a command posted from that hook already finds this listener.
void GameControllerBase::Awake() {
    isFirstEnter = ComputeFirstEnter();
    NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &GameControllerBase::GameMsgEvent});
    subscribed_ = true;
    OnAwake();
}

// OnInit comes first: in GameController it starts the loader before the progress check, the banner
// and the level-enter event of SDKInit.
void GameControllerBase::Start() {
    GameDefine::deltaTime = engine::Time::deltaTime;
    OnInit(isFirstEnter);
    SDKInit();
}

void GameControllerBase::OnDestroy() {
    // The flag keeps removal paired with the subscription made in Awake; the observer given here
    // must match the one added there.
    if (subscribed_) {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &GameControllerBase::GameMsgEvent});
        subscribed_ = false;
    }
    if (auto* pools = PoolManager::instance.get()) pools->DestoryPool.Clear();
    // The result windows read the level's rewards from here; they must not outlive the scene.
    if (CacheGroup* cache = CacheManager::Default()) cache->Clear();
    OnGameDestroy();
}

void GameControllerBase::GameMsgEvent(NotifyEvent& e) {
    const std::string_view cmd = e.Cmd;
    if (cmd == StringDefine::GameCmd_Start) {
        Analysis_GameStart();
        OnGameBegin();
    } else if (cmd == StringDefine::GameCmd_Reload) {
        OnGameReload();
    } else if (cmd == StringDefine::GameCmd_Win) {
        // A win while idle (0) or failed (101) is remembered for WinIfComplete; one while already
        // won (102) is ignored, so the reward is not paid twice.
        if (status != kStatusPlaying) {
            if (status != kStatusWon) winDropped_ = true;
            return;
        }
        winDropped_ = false;
        // Set before the hooks run, so a second win or a fail posted from inside them finds the
        // level already decided.
        status = kStatusWon;
        VxDebug::Info("Game Win");
        Analysis_GameWin();
        OnGameWin();
    } else if (cmd == StringDefine::GameCmd_Over) {
        if (status != kStatusPlaying) return;
        status = kStatusFailed;
        // Must precede OnGameFail: GameController's override only stores the reason here, then
        // hands it to the fail window from there.
        Analysis_GameFail(e.ParamsString);
        OnGameFail();
    } else {
        OnGameEvent(e);
    }
}

// Runs at Start and again on each reset, so the banner request and the level-enter event repeat
// for a replayed level too.
void GameControllerBase::SDKInit() {
    GameHelper::CheckLevelProgress();
    if (isInitBanner && services.ShowBanner) services.ShowBanner();
    Analysis_GameReady();
}

// Leaves the status untouched; GameController's reload sets it to playing itself after this call.
void GameControllerBase::OnReset() {
    winDropped_ = false;
    isFirstEnter = ComputeFirstEnter();
    SDKInit();
}

void GameControllerBase::SendLoadingOver() { PellNotifyMsgHelper::Send_OnLoadingUICmd_Close(); }

void GameControllerBase::Analysis_GameReady() { GameHelper::OnCustomLevelEnter(); }
void GameControllerBase::Analysis_GameStart() { GameHelper::OnCustomLevelBegin(); }
void GameControllerBase::Analysis_GameWin() { GameHelper::OnCustomLevelSuccess(); }
void GameControllerBase::Analysis_GameFail(const std::string& reason) { GameHelper::OnCustomLevelFail(reason); }

}  // namespace game
