// game/services/PellAdHelper.h
#pragma once
#include <functional>
#include <map>
#include <string>

#include "game/services/AdType.h"

namespace game {

/// The ad display policy: every screen asks for ads here with a continuation and a
/// placement name. Interstitials keep a cool-down and a level gate and never show once ads
/// are removed; a video ticket stands in for a rewarded ad; the game's time scale is 0
/// while a rewarded ad plays; the banner shows from its level on.
class PellAdHelper {
public:
    using Action = std::function<void()>;

    /// Real seconds after which a show that never reported back counts as failed.
    static constexpr double kShowTimeoutSeconds = 120;

    static inline float AdTime = 0;
    static inline bool CanShowInterstitial = false;
    static inline float InterstitialCd = 60;
    static inline int InterstitialLevel = 8;
    static inline int BannerLevel = 5;

    /// Takes the gates from the tuning table; a player below the first interstitial level
    /// starts with the cool-down already over.
    static void Init();
    /// The continuation runs exactly once: at once when a gate is closed or nothing is
    /// loaded, else when the ad closes, fails, or never reports back.
    static void ShowInterstitial(Action callback, const std::string& adPlace);
    /// The callback is the grant: at once when a ticket is spent, else once the ad's reward
    /// and closing were both reported. Without a loaded ad only the toast answers.
    static void ShowRewardVideo(Action callback, const std::string& adPlace);
    static bool IsRewardVideo();
    static void ShowBanner();
    static void HideBanner();
    static void ResetAdLock();
    static void CleanAdTime();
    static void ResetAdTime();
    static void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk);
    static void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                          const std::string& paramName, const std::string& paramValue);

    /// Seconds of real time since start, the clock of the cool-down.
    static float Now();
};

}  // namespace game
