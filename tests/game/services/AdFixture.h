// tests/game/services/AdFixture.h
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/services/AdHelper.h"
#include "game/services/VxSdkSetting.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace game::test {

/// A runtime with a host object, the simulated network installed, and the ad facade on it.
struct AdFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the runtime declared first outlives the network
    // and the facade.
    engine::Runtime runtime;
    sdk::SimulatedAdNetwork net;
    VxSdkSettingNode keys;
    engine::GameObject* host = nullptr;
    std::unique_ptr<AdHelper> ad;
    double realtime = 0;
    std::vector<AdStatus> rewarded, interstitial;

    // The network is installed before the facade is made, and its times are short: a load takes
    // 0.2 s, an ad 1 s.
    void SetUp() override {
        sdk::AdMediation::Install(&net);
        net.script.loadDelaySeconds = 0.2f;
        net.script.adSeconds = 1;
        keys.platform = VxSdkSetting::kAndroid;
        keys.Maxkey = "test-key";
        keys.Max_Interstitial = "inter";
        keys.Max_RewardedAd = "reward";
        keys.Max_Banner = "banner";
        host = engine::GameObject::Create("SdkHelper");
        ad = std::make_unique<AdHelper>(host, &keys);
    }
    // The facade goes while the network is still installed.
    void TearDown() override {
        ad.reset();
        sdk::AdMediation::Install(nullptr);
    }
    // Without the small margin rounding would add a step: ten times 0.05 sums to just under 0.5,
    // and an eleventh would run.
    void Frames(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            realtime += step;
            runtime.Step(static_cast<float>(step), realtime);
        }
    }
    // The callback keeps a reference, so the vector must live as long as an event can still
    // arrive.
    AdResultCallback Record(std::vector<AdStatus>& into) {
        return [&into](AdType, AdStatus s, const std::string&) { into.push_back(s); };
    }
    /// Init, the SDK's initialisation and the first loads.
    void StartLoaded() {
        ad->Init();
        ad->BeginLoad();  // the consent answer asks for loading
        // Long enough for the start and a 0.2 s load.
        Frames(0.5);
        ASSERT_TRUE(ad->IsRewardReady());
        ASSERT_TRUE(ad->IsInterstitialReady());
    }
};

}  // namespace game::test
