// game/services/SdkHelper.h
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/ABTestHelper.h"
#include "game/services/AdHelper.h"
#include "game/services/AnalysisHelper.h"
#include "game/services/IapHelper.h"
#include "game/services/Sdk_ChannelData.h"
#include "game/services/VxSdkSetting.h"

namespace game {

/// The SDK host: the single way into the service layer. A component of the launch scene
/// that survives scene changes; when created it builds, once and in order, the channel,
/// the keys of "Settings/VxSdkSetting", the A/B test, the analytics fan-out (its back-ends
/// start with the consent answer), the ad facade and the purchase helper, puts the level events into the fan-out and the game's data
/// under the services (unless other data is installed), and it passes pause and resume to them.
class SdkHelper : public engine::Component {
    GP_OBJECT(SdkHelper, engine::Component)

public:
    static inline engine::Ref<SdkHelper> instance;
    static inline std::unique_ptr<AnalysisHelper> Analysis;
    static inline std::unique_ptr<AdHelper> Ad;
    static inline std::unique_ptr<IapHelper> Iap;
    static inline std::unique_ptr<ABTestHelper> abTestHelper;
    static inline std::unique_ptr<Sdk_ChannelData> ChannelData;
    /// The keys of this platform (the Android record); null when the asset lacks one.
    static inline const VxSdkSettingNode* Setting = nullptr;

    bool isInit = false;
    int BackGroundTimeMax = 900;
    int BackGroundTime = 0;
    bool InterstitialLock = true;
    std::string ABTestRemoteConfig;  ///< Set on the component; empty: no A/B test.
    int RemoteConfigDefaultValue = 2;

    void Awake() override;
    void InitHelpers();
    /// Starts the four analytics back-ends once (the consent answer calls it); the A/B
    /// value, when it already came, reaches them at once.
    static void StartAnalysis();
    void OnApplicationPause(bool isPause) override;
    void CheckBackGround(bool isPause);
    void OnDestroy() override;

#if GRIDPARK_AD_DEBUGGER
    /// Opens the mediation SDK's debugger (development builds only).
    static void ShowAdDebug();
#endif

    /// Drops every helper (tests and shutdown).
    static void Shutdown();

private:
    static inline std::shared_ptr<VxSdkSetting> settingAsset_;
    bool refused_ = false;  ///< A second host of the run: inert.
};

}  // namespace game
