// game/services/SdkHelper.cpp
#include "game/services/SdkHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/foundation/NativeHelper.h"
#include "game/foundation/TimeTools.h"
#include "game/services/ABTestHelper.h"
#include "game/services/AdHelper.h"
#include "game/services/AnalysisHelper.h"
#include "game/services/AnalysisLevelSink.h"
#include "game/services/IapHelper.h"
#include "game/services/ServiceGameData_Game.h"
#include "game/services/SimulatedAdView.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace game {

namespace {
// Builds the service helpers for the run, passes pause and resume to them and takes them down.
// Awake claims the single instance and runs InitHelpers, which fills the static pointers in an
// order where the ad helper already finds Setting; analytics is only created there and starts
// through StartAnalysis. The two objects below are lent as plain pointers, so Shutdown withdraws
// them before it frees the helpers.
AnalysisLevelSink levelSink;
ServiceGameData_Game gameData;

/// Installs the game's data unless another implementation (a test's, a tool's) is in.
void InstallGameData() {
    // Install hands back what it replaced: null means the slot was empty and gameData stays,
    // anything else is put straight back. Current() could not tell, since it answers with the
    // neutral data for an empty slot.
    if (ServiceGameData* previous = ServiceGameData::Install(&gameData)) ServiceGameData::Install(previous);
}
}  // namespace

GP_REGISTER(SdkHelper, "SdkHelper", "Vx.Sdk.Helper.SdkHelper") {
    t.Field("BackGroundTimeMax", &SdkHelper::BackGroundTimeMax)
        .Field("ABTestRemoteConfig", &SdkHelper::ABTestRemoteConfig)
        .Field("RemoteConfigDefaultValue", &SdkHelper::RemoteConfigDefaultValue);
}

void SdkHelper::Awake() {
    // One host per run: a second one would replace, and free, the helpers the first one's
    // updaters and listeners still point at.
    if (instance && instance.get() != this) {
        engine::Log::Error("A second SdkHelper on '" + gameObject()->name() + "' is refused");
        refused_ = true;
        return;
    }
    isInit = false;
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    InitHelpers();
}

void SdkHelper::InitHelpers() {
    if (isInit) return;
    isInit = true;
    ChannelData = std::make_unique<Sdk_ChannelData>();
    ChannelData->channel = NativeHelper::GetAppVersion();

    settingAsset_ = engine::Resources::LoadSettings<VxSdkSetting>(VxSdkSetting::kPath);
    Setting = settingAsset_ ? settingAsset_->GetData(VxSdkSetting::kAndroid) : nullptr;
    if (!Setting) engine::Log::Error("VxSdkSetting: no Android record; the services start without keys");

    abTestHelper = std::make_unique<ABTestHelper>();
    abTestHelper->StartAbTest(ABTestRemoteConfig, RemoteConfigDefaultValue);
    // Nothing is written before the player's consent answer: the back-ends start with it.
    Analysis = std::make_unique<AnalysisHelper>();
    LevelAnalytics::Install(&levelSink);
    InstallGameData();
    // On a desktop the simulated network draws its ads in the game's window.
    if (auto* simulated = dynamic_cast<sdk::SimulatedAdNetwork*>(&sdk::AdMediation::Current()))
        SimulatedAdView::InstallOn(*simulated);
    Ad = std::make_unique<AdHelper>(gameObject(), Setting);
    Ad->Init();
    Iap = std::make_unique<IapHelper>();
    Iap->Init();
}

void SdkHelper::StartAnalysis() {
    if (!Analysis || Analysis->started()) return;
    Analysis->Init();
    // A value that settled before the consent answer is delivered here; while the test is still
    // open, only Init runs.
    if (abTestHelper && abTestHelper->IsSettled()) Analysis->InitByAbTest();
}

void SdkHelper::OnApplicationPause(bool isPause) {
    if (refused_) return;
    if (!isPause) InitHelpers();
    CheckBackGround(isPause);
    if (Analysis) Analysis->OnApplication(isPause);
    if (Ad) Ad->OnApplication(isPause);
    if (Iap) Iap->OnApplication(isPause);
}

// The pause stamps the time and the resume measures against it. With the limit at 900, a pause at
// 5000 and a resume at 5900 leave the lock as it was, while a resume at 5901 sets it.
void SdkHelper::CheckBackGround(bool isPause) {
    const auto now = static_cast<int>(TimeTools::TimeStampSnd());
    if (isPause)
        BackGroundTime = now;
    else if (now - BackGroundTime > BackGroundTimeMax && !InterstitialLock)
        InterstitialLock = true;
}

#if GRIDPARK_AD_DEBUGGER
void SdkHelper::ShowAdDebug() {
    sdk::AdMediation::Current().ShowMediationDebugger();
}
#endif

void SdkHelper::OnDestroy() {
    // A refused second host is not the instance, so destroying it leaves the first one's services
    // running.
    if (instance.get() == this) Shutdown();
}

void SdkHelper::Shutdown() {
    // Each is withdrawn only while it is still in place, so an implementation installed by others
    // stays.
    if (&LevelAnalytics::Current() == &levelSink) LevelAnalytics::Install(nullptr);
    if (&ServiceGameData::Current() == &gameData) ServiceGameData::Install(nullptr);
    // Ad was given Setting, a plain pointer got from settingAsset_, so Ad goes before the asset is
    // released.
    Ad.reset();
    Iap.reset();
    abTestHelper.reset();
    Analysis.reset();
    ChannelData.reset();
    Setting = nullptr;
    settingAsset_.reset();
    instance = nullptr;
}

}  // namespace game
