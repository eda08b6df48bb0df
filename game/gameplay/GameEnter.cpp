#include "game/gameplay/GameEnter.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/data/GameHelper.h"
#include "game/foundation/DateHelper.h"
#include "game/foundation/LocalizationManager.h"
#include "game/foundation/NativeHelper.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/SceneHelper.h"
#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/GameControllerBase.h"
#include "game/gameplay/UIBootError.h"
#include "game/services/ABTestHelper.h"
#include "game/services/AppReview.h"
#include "game/services/PellAdHelper.h"
#include "game/services/SdkHelper.h"

namespace game {

GP_REGISTER(GameEnter, "GameEnter", "GameEnter") {
    t.Field("auto", &GameEnter::isAuto);
}

namespace {
constexpr const char* kLoadingWindow = "UILoading";
}

void GameEnter::OnAwake() {
    // One boot per run: a second entry (a launch scene loaded again) would run the boot
    // steps a second time over managers and groups the first one made.
    if (running_ && running_.get() != this) {
        VxDebug::Error("A second GameEnter on '" + gameObject()->name() + "' is refused: the run boots once");
        refused_ = true;
        return;
    }
    running_ = this;
    DateHelper::CreateInstance();
    WireLevelFlowServices();
    VxDebug::Info("GameEnter  OnAwake");
}

void GameEnter::WireLevelFlowServices() {
    GameControllerBase::Services& services = GameControllerBase::services;
    services.ShowBanner = [] { PellAdHelper::ShowBanner(); };
    services.HasAppReview = [] { return static_cast<bool>(AppReview::I); };
    services.ShowAppReview = [] {
        if (AppReview* review = AppReview::I.get()) review->Show();
    };
}

void GameEnter::GameStart() {
    if (refused_) return;
    VxDebug::Info("GameStart");
    NativeHelper::Init();
    LocalizationManager::GetInstance()->isUsing = false;
    if (UIManager::instance)
        UIManager::instance->OpenUI(kLoadingWindow, {}, true, nullptr);
    else
        VxDebug::Error("GameEnter: no window manager for the loading screen");
    if (SdkHelper::abTestHelper) {
        abWaiting_ = true;
        // An answer that is already in calls back at once, before the handle is known.
        const int handle = SdkHelper::abTestHelper->AddCallback([this] { OnRemoteConfigChange(); });
        if (abWaiting_)
            abHandle_ = handle;
        else
            SdkHelper::abTestHelper->RemoveCallback(handle);
    }
    sequenceLoad.onFail = [this](const std::string& message) { ShowBootError(message); };
    status = kStart;
}

bool GameEnter::IsAbTest() {
    return SdkHelper::abTestHelper && SdkHelper::abTestHelper->IsAbTest;
}

void GameEnter::Update() {
    if (refused_) return;
    switch (status) {
        case kStart:
            status = kRunning;
            sequenceLoad.Load(this, [this] {
                status = kWaitRemote;
                remoteWaitStart_ = engine::Time::unscaledTime;
                OnComplete();
            });
            break;
        case kRunning:
            sequenceLoad.Logic();
            break;
        case kWaitRemote:
            if (engine::Time::unscaledTime - remoteWaitStart_ > kRemoteWaitSeconds) {
                VxDebug::Warnning("GameEnter: no A/B answer in time; the boot goes on with the default");
                StopWaitingRemote();
                status = kDone;
            }
            break;
        case kDone:
            Announce();
            break;
        default:
            break;
    }
}

void GameEnter::OnComplete() {
    if (status == kFailed) return;
    if (IsAbTest()) {
        ++loadTimes;
        if (loadTimes < 2) return;
    }
    // Both the steps and the A/B answer are in: only the steps' completion moves on, so
    // an early answer keeps the status at running until the steps end.
    if (status == kWaitRemote) status = kDone;
}

void GameEnter::OnRemoteConfigChange() {
    if (!abWaiting_) return;
    StopWaitingRemote();
    OnComplete();
}

void GameEnter::StopWaitingRemote() {
    abWaiting_ = false;
    if (abHandle_ && SdkHelper::abTestHelper) SdkHelper::abTestHelper->RemoveCallback(abHandle_);
    abHandle_ = 0;
}

void GameEnter::Announce() {
    status = kFinished;
    NotifacitionManager::Post(NotifyType::Msg_System, "InitLoadOver");
    if (isAuto) {
        // The loading screen's owner is gone by the time the scene is in: the check that
        // it was built whole captures nothing of it.
        if (!GameHelper::LoadLevelAsync(ReportUnbuiltScene)) ShowBootError("the scene \"Game\" could not be loaded");
        return;
    }
    SceneHelper::LoadScene(LauncheScene);
}

void GameEnter::ReportUnbuiltScene() {
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    if (scene && !scene->buildError().empty()) UIBootError::Show(scene->buildError());
}

void GameEnter::ShowBootError(const std::string& message) {
    status = kFailed;
    error = message;
    StopWaitingRemote();
    PellNotifyMsgHelper::Send_OnLoadingUICmd_Close();
    UIBootError::Show(message);
}

void GameEnter::OnDestroy() {
    StopWaitingRemote();
    FrameworkLauncher::OnDestroy();
}

}  // namespace game
