// game/services/AppReview.cpp
#include "game/services/AppReview.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/reachability/Reachability.h"
#include "sdk/review/ReviewManager.h"

namespace game {

// Shows the store's review dialog from a coroutine that first requests the review flow and then
// launches it, polling once per frame.
GP_REGISTER(AppReview, "AppReview", "Vx.Sdk.AppReview") {}

void AppReview::Awake() {
    if (I && I.get() != this) {
        engine::Destroy(this);
        return;
    }
    I = this;
    engine::DontDestroyOnLoad(gameObject());
}

void AppReview::Show() {
    if (sdk::Reachability::Current() == engine::NetworkReachability::NotReachable) return;
    engine::Log::Info("Show Review");
    OpenReview();
}

void AppReview::OpenReview() {
    engine::StartTask(this, ReviewRoutine());
}

engine::Task AppReview::ReviewRoutine() {
    // Lives in the coroutine frame, so it lasts through both waits.
    sdk::ReviewManager store;
    auto request = store.RequestReviewFlow();
    while (!request->IsDone()) co_await engine::NextFrame();
    // An empty error text means success; otherwise the launch is skipped.
    if (!request->error().empty()) {
        engine::Log::Info("requestFlowOperation:" + request->error());
        co_return;
    }
    auto launch = store.LaunchReviewFlow();
    while (!launch->IsDone()) co_await engine::NextFrame();
    if (launch->error().empty()) engine::Log::Info("open review over !");
}

}  // namespace game
