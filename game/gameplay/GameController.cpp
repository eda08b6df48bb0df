// game/gameplay/GameController.cpp
#include "game/gameplay/GameController.h"

#include "engine/math/Saturating.h"

#include "engine/async/Awaitables.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/gameplay/UIPropButton.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_Building.h"
#include "game/foundation/VxTouchHelper.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/StringDefine.h"

namespace game {

GP_REGISTER(GameController, "GameController", "Game.GameController") {
    t.Field("resLoader", &GameController::resLoader);
}

namespace {

const data::GameConfig* Config() { return data::DataTables::GetInstance()->Get<data::GameConfig>(); }

template <class F, class... Args>
void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

}  // namespace

void GameController::SetTouch(bool on) {
    if (auto* touch = VxTouchHelper::I.get()) touch->set_IsAcitve(on);
}

int GameController::CurrentType() { return static_cast<int>(LevelSetting::GetInstance()->type); }

void GameController::OnAwake() {
    if (auto* loader = resLoader.get()) {
        loader->controller.SetLevelData = [this](std::shared_ptr<const LevelJsonData> level) {
            Call(manager.SetLevelData, std::move(level));
        };
        loader->controller.OnLoadOver = [this] { OnLoadOver(); };
    }
}

void GameController::OnInit(bool) {
    if (auto* loader = resLoader.get()) loader->Begin();
}

void GameController::OnReset() {
    CancelResult();
    Call(manager.RemoveLevel);
    GameControllerBase::OnReset();
    if (auto* loader = resLoader.get()) loader->Begin();
}

void GameController::OnLoadOver() {
    Call(manager.BuildSpline);
    PellNotifyMsgHelper::Send_OnLoadingUICmd_Close();
    LevelLock = false;
    PellNotifyMsgHelper::Send_OnUICmd(StringDefine::UICmd_GameUI_Show_Over);
}

void GameController::OnGameBegin() {
    GameControllerBase::OnGameBegin();
    status = kStatusPlaying;
    Call(manager.Begin);
}

void GameController::OnGameReload() {
    GameHelper::OnCustomLevelFail(reason);
    CancelResult();
    GameControllerBase::OnReset();
    Call(manager.Replay);
    LevelLock = false;
    status = kStatusPlaying;
    GameHelper::OnCustomLevelEvent_Params("Level_Select", "Replay");
}

void GameController::OnGameReborn() {
    status = kStatusPlaying;
    SetTouch(true);
    GameHelper::OnCustomLevelEvent_Params("Level_Select", "KeepPlaying");
}

void GameController::Analysis_GameFail(const std::string& failReason) { reason = failReason; }

void GameController::OnGameWin() {
    Call(manager.GameEnd);
    SetTouch(false);
    const auto type = static_cast<LevelType>(CurrentType());
    if (type == LevelType::Normal) {
        const data::GameConfig* config = Config();
        const int money = config ? config->reward_money : 0;
        const int hammers =
            engine::SaturatingMul(manager.AgentCount ? manager.AgentCount() : 0, config ? config->reward_hammer : 0);
        if (auto* building = GlobalSetting::GetInstance()->Get<SettingNode_Building>()) {
            // A saved count at its limit stays there rather than wrapping to a debt.
            building->BuildHammer = engine::SaturatingAdd(building->BuildHammer, hammers);
            building->Save();
        }
        GameHelper::AddMoney(money, true);
        if (CacheGroup* cache = CacheManager::Default()) {
            cache->SetInt("LevelReward", money);
            cache->SetInt("LevelHammer", hammers);
        }
        ShowWin(kWinWindow);
        ShowAppReview();
    } else {
        // Every level type gets its win window: without one the game would stay with touch
        // off and nothing on screen to go on from.
        ShowWin(kWinWindow);
    }
    LevelNext();
}

void GameController::OnGameFail() {
    SetTouch(false);
    Call(manager.GameEnd);
    GameHelper::UsePower(true);
    const int failTimes = manager.AddFailTime ? manager.AddFailTime() : 0;
    if (CacheGroup* cache = CacheManager::Default()) cache->SetInt("FailTimes", failTimes);
    // Every level type gets the fail window, whose buttons lead on (keep playing, retry,
    // leave); without it the game would stay with touch off and nothing open.
    ShowFail(kFailWindow, reason);
}

void GameController::LevelNext() {
    const auto type = static_cast<LevelType>(CurrentType());
    LevelSetting::GetInstance()->LevelPass(type, true, 1);
    nextType = static_cast<int>(LevelSetting::PassEndCheck(type));
}

void GameController::ShowAppReview() {
    const data::GameConfig* config = Config();
    if (!config || config->rate_us_level != LevelSetting::GetInstance()->GetLevelLastId(LevelType::Normal)) return;
    if (services.HasAppReview && services.HasAppReview()) Call(services.ShowAppReview);
}

void GameController::OnBtnBack() {
    if (CurrentType() > static_cast<int>(LevelType::Country)) return;
    nextType = static_cast<int>(LevelType::Normal);
    GameHelper::OnCustomLevelFail(StringDefine::GameOver_Back);
    LevelSetting::GetInstance()->type = LevelType::Normal;
    OnReset();
}

void GameController::OnFail_GiveUp() {
    SetTouch(true);
    // Every type that shows the fail window is offered the retry, so every type replays:
    // reloading only a Normal level left any other on its failed board with touch on.
    OnGameReload();
}

void GameController::WinIfComplete() {
    // Only a board whose win was dropped while paused or failed: a board already won stays won.
    if (status == kStatusPlaying && winDropped() && manager.IsComplete && manager.IsComplete())
        PellNotifyMsgHelper::Send_GameCmd_Win();
}

void GameController::OnGameEvent(const NotifyEvent& e) {
    const std::string_view cmd = e.Cmd;
    if (cmd == StringDefine::GameCmd_MovesAdd) {
        if (!e.Sender.IsNull()) {
            Call(manager.MoveCountAdd, e.ParamsInt);
            return;
        }
        // Playing again before the board is told, so that a win it reports counts.
        status = kStatusPlaying;
        SetTouch(true);
        Call(manager.MoveCountAdd, e.ParamsInt);
        Call(manager.Resume);
        WinIfComplete();
    } else if (cmd == StringDefine::GameCmd_TimeAdd) {
        if (!e.Sender.IsNull()) {
            Call(manager.TimeAddWithAnimation, e.ParamsInt, e.Sender.As<UIPropButton>());
            return;
        }
        status = kStatusPlaying;
        SetTouch(true);
        Call(manager.Resume);
        Call(manager.TimeAdd, e.ParamsInt);
        WinIfComplete();
    } else if (cmd == StringDefine::GameCmd_Resume) {
        // A level that ended while paused (the leave prompt opened during the result's delay)
        // stays ended: playing on would restart its countdown under the result window.
        if (status == kStatusWon || status == kStatusFailed) return;
        status = kStatusPlaying;
        Call(manager.Resume);
        // A car that landed during the pause completed the board while a win could not count.
        WinIfComplete();
    } else if (cmd == StringDefine::GameCmd_Pause) {
        if (status == kStatusWon || status == kStatusFailed) return;  // nothing left to pause
        status = kStatusIdle;
        Call(manager.Pause);
    } else if (cmd == StringDefine::GameCmd_Rebuild) {
        Call(manager.RemoveLevel);
        // Records are plain data, not scene objects: a sender can never carry one.
        Call(manager.SetLevelData, std::shared_ptr<const LevelJsonData>());
        Call(manager.BuildSpline);
    } else if (cmd == StringDefine::GameCmd_Reset) {
        OnReset();
    } else if (cmd == StringDefine::GameCmd_Fail_GiveUp) {
        OnFail_GiveUp();
    } else if (cmd == StringDefine::GameCmd_GameBack) {
        OnBtnBack();
    } else if (cmd == StringDefine::GameCmd_LoadingOverAsk) {
        (void)LevelSetting::GetInstance()->IsFirstEnter();
    } else {
        Call(manager.OnGameEvent, e);
    }
}

void GameController::ShowWin(std::string_view window) {
    const data::GameConfig* config = Config();
    ShowResult(window, config ? config->delay_to_show_result : 0, {}, {});
}

void GameController::ShowFail(std::string_view window, const std::string& failReason) {
    const data::GameConfig* config = Config();
    ShowResult(window, config ? config->delay_to_show_fail : 0, std::any(failReason), failReason);
}

void GameController::CancelResult() {
    resultTask_.Stop();
    resultTask_ = {};
}

void GameController::ShowResult(std::string_view window, float delay, std::any data, std::string failReason) {
    CancelResult();
    resultTask_ = engine::StartTask(this, ResultRoutine(std::string(window), delay, std::move(data), std::move(failReason)));
}

engine::Task GameController::ResultRoutine(std::string window, float delay, std::any data, std::string failReason) {
    if (delay > 0) co_await engine::Delay(delay);
    if (UIManager* ui = UIManager::instance.get()) ui->OpenUI(window, std::move(data), true);
    else VxDebug::Warnning("GameController: no window manager to open " + window);
    // Last: the listener may post the window's answer, which can reset the level at once.
    Call(OnResultWindow, window, failReason);
}

}  // namespace game
