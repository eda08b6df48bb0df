// sdk/ads/AdMediation.cpp
#include "sdk/ads/AdMediation.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace sdk {

namespace {
// Holds the process-wide side of ad mediation: which implementation is installed, who listens for
// ad revenue, and the pump that ticks the SDK. The pump asks Current afresh each frame, so an
// Install takes effect at the next tick without attaching again. Revenue listeners belong to the
// process and not to an implementation, so they stay subscribed across an Install.
AdMediation* installed = nullptr;

struct RevenueListener {
    int token;
    std::function<void(const AdImpression&)> listener;
};
std::vector<RevenueListener>& RevenueListeners() {
    static std::vector<RevenueListener> listeners;
    return listeners;
}
int nextRevenueToken = 1;

/// Runs the SDK's main-thread dispatch once a frame.
class AdMediationPump : public engine::FrameSystem {
public:
    int Order() const override { return 50; }
    void OnUpdate() override { AdMediation::Current().Tick(engine::Time::realtimeSinceStartup); }
};
}  // namespace

AdMediation& AdMediation::Current() {
    // Built on the first call even when an SDK is installed, and keeps its state while another one
    // is in place.
    static SimulatedAdNetwork simulated;
    return installed ? *installed : simulated;
}

// The pointer is used as long as it is installed, so the object must outlive that time. Passing
// the returned value back to Install restores the earlier choice, null included.
AdMediation* AdMediation::Install(AdMediation* mediation) {
    AdMediation* previous = installed;
    installed = mediation;
    return previous;
}

int AdMediation::AddImpressionRevenueListener(std::function<void(const AdImpression&)> listener) {
    // Tokens start at 1, so 0 can mean that nothing was added.
    if (!listener) return 0;
    const int token = nextRevenueToken++;
    RevenueListeners().push_back({token, std::move(listener)});
    return token;
}

void AdMediation::RemoveImpressionRevenueListener(int token) {
    auto& listeners = RevenueListeners();
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
        if (it->token == token) {
            listeners.erase(it);
            return;
        }
}

void AdMediation::RaiseImpressionRevenue(const AdImpression& impression) {
    // A copy: a listener may subscribe or unsubscribe while it is told.
    const std::vector<RevenueListener> listeners = RevenueListeners();
    for (const RevenueListener& l : listeners) {
        // Looks in the live list before each call, because an earlier listener may have removed
        // this one: if listener 1 of 1, 2 and 3 removes 2, only 1 and 3 are told.
        const auto& live = RevenueListeners();
        bool stillThere = false;
        for (const RevenueListener& r : live) stillThere = stillThere || r.token == l.token;
        if (stillThere) l.listener(impression);
    }
}

void AdMediation::AttachToRuntime() {
    if (engine::Runtime::Exists()) engine::Runtime::Get().System<AdMediationPump>();
}

}  // namespace sdk
