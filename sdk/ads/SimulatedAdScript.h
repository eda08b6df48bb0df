// sdk/ads/SimulatedAdScript.h
#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace sdk {

/// How the simulated ad network behaves; set by tests or read from the settings file
/// "Settings/SimulatedAds" of the content.
struct SimulatedAdScript {
    GP_RECORD(SimulatedAdScript)

public:
    enum RewardOrder { RewardThenHidden = 0, HiddenThenReward = 1, HiddenWithoutReward = 2 };

    float loadDelaySeconds = 0.5f;  ///< Real time until a load succeeds or fails.
    int fillFailures = 0;           ///< The next this many loads fail with "NO_FILL"; -1: every load.
    int displayFailures = 0;        ///< The next this many shows fail to display.
    bool silent = false;            ///< Shows report nothing at all (an SDK that never answers).
    float adSeconds = 5.0f;         ///< Real time the ad plays before it can be closed.
    bool autoClose = false;         ///< Close on its own when the countdown ends (no player).
    int rewardOrder = RewardThenHidden;
    std::string networkName = "SimulatedNetwork";
    double revenuePerShow = 0.002;  ///< US dollars reported for each full-screen ad shown.
};

}  // namespace sdk
