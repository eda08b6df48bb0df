// sdk/remoteconfig/RemoteConfig.cpp
#include "sdk/remoteconfig/RemoteConfig.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace sdk {

GP_REGISTER(RemoteConfigScript, "RemoteConfigScript", "Sdk.RemoteConfigScript") {
    t.Field("values", &RemoteConfigScript::values)
        .Field("delaySeconds", &RemoteConfigScript::delaySeconds)
        .Field("answer", &RemoteConfigScript::answer)
        .Field("abTestId", &RemoteConfigScript::abTestId)
        .Field("variantId", &RemoteConfigScript::variantId);
}

namespace {
class RemoteConfigPump : public engine::FrameSystem {
public:
    int Order() const override { return 50; }
    // Runs on real time, so the delay does not depend on game time.
    void OnUpdate() override { RemoteConfig::Current().Tick(engine::Time::realtimeSinceStartup); }
};
}  // namespace

RemoteConfig& RemoteConfig::Current() {
    static RemoteConfig instance;
    return instance;
}

bool RemoteConfig::LoadScript(const std::string& path) {
    auto loaded = engine::Resources::LoadSettings<RemoteConfigScript>(path);
    if (!loaded) return false;
    // Replaces the whole script, with no merging into values set earlier.
    script = *loaded;
    return true;
}

void RemoteConfig::Initialize() {
    // A repeated call neither restarts the delay nor moves the due time.
    if (started_) return;
    started_ = true;
    // Fixed here, so a later change of delaySeconds has no effect on this request. Started at 10.0
    // with a delay of 1.0, it is due at 11.0. A negative delay counts as zero.
    due_ = engine::Time::realtimeSinceStartup + std::max(0.0f, script.delaySeconds);
    if (engine::Runtime::Exists()) engine::Runtime::Get().System<RemoteConfigPump>();
}

std::string RemoteConfig::GetRemoteConfigsValueAsString(const std::string& key,
                                                        const std::string& defaultValue) const {
    if (!ready_) return defaultValue;
    auto it = script.values.find(key);
    // A key present with an empty value returns that empty value, not the default.
    return it == script.values.end() ? defaultValue : it->second;
}

void RemoteConfig::Tick(double realtime) {
    // `answer` is read at every tick: switching it on after the due time lets the next tick
    // answer.
    if (!started_ || ready_ || !script.answer || realtime < due_) return;
    // Set before the handler runs, so the handler can already read the values and no later tick
    // raises it again.
    ready_ = true;
    // Calls a copy, so the handler may replace or clear onRemoteConfigsUpdated while it runs.
    if (auto handler = onRemoteConfigsUpdated) handler();
}

void RemoteConfig::Reset() {
    script = {};
    onRemoteConfigsUpdated = nullptr;
    // Clearing both flags lets Initialize start a new request.
    started_ = ready_ = false;
    due_ = 0;
}

}  // namespace sdk
