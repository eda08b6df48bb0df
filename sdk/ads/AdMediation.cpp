// sdk/ads/AdMediation.cpp
#include "sdk/ads/AdMediation.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace sdk {

namespace {
AdMediation* installed = nullptr;

/// Runs the SDK's main-thread dispatch once a frame.
class AdMediationPump : public engine::FrameSystem {
public:
    int Order() const override { return 50; }
    void OnUpdate() override { AdMediation::Current().Tick(engine::Time::realtimeSinceStartup); }
};
}  // namespace

AdMediation& AdMediation::Current() {
    static SimulatedAdNetwork simulated;
    return installed ? *installed : simulated;
}

AdMediation* AdMediation::Install(AdMediation* mediation) {
    AdMediation* previous = installed;
    installed = mediation;
    return previous;
}

void AdMediation::AttachToRuntime() {
    if (engine::Runtime::Exists()) engine::Runtime::Get().System<AdMediationPump>();
}

}  // namespace sdk
