// game/services/ABTestHelper.cpp
#include "game/services/ABTestHelper.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/UpdaterManager.h"
#include "game/services/AnalysisHelper.h"
#include "game/services/SdkHelper.h"
#include "sdk/remoteconfig/RemoteConfig.h"

namespace game {

using engine::Log;

ABTestHelper::ABTestHelper() = default;
ABTestHelper::~ABTestHelper() = default;

void ABTestHelper::StartAbTest(const std::string& key, int value) {
    // Stored before the key check, so the default is set even when no test starts.
    RemoteConfigDefaultValue = value;
    if (key.empty()) {
        IsAbTest = false;
        return;
    }
    // The key and the default must be in place before Init, because the source reads both when it
    // takes the value.
    Key = key;
    IsAbTest = true;
    Log::Info("Begin Ab Test");
    sdk_ = std::make_unique<ABTest_GA>();
    sdk_->Init(this);
}

// The whole text must be one integer: "12" gives 12, while "12a", " 12", "+12" and a number too
// large for int give the default. wasInteger lets the caller tell a real value from a fallback
// that happens to be equal.
int ABTestHelper::ParseValue(const std::string& text, int defaultValue, bool* wasInteger) {
    if (wasInteger) *wasInteger = false;
    if (text.find("Default") != std::string::npos) return defaultValue;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return defaultValue;
    if (wasInteger) *wasInteger = true;
    return value;
}

void ABTestHelper::OnRemoteConfigChange(int value) {
    if (settled_) return;
    // Set before the listeners run: a nested call returns at once, and a listener added meanwhile
    // is called by AddCallback and is not in the copied list, so it runs once.
    settled_ = true;
    RemoteConfigValue = value;
    // The analytics start reads RemoteConfigValue, so the value is stored first.
    if (SdkHelper::Analysis) SdkHelper::Analysis->InitByAbTest();
    const auto listeners = callbacks_;  // a listener may remove itself
    for (const auto& [handle, callback] : listeners)
        if (callback) callback();
}

int ABTestHelper::AddCallback(ABTestCallback callback) {
    const int handle = nextHandle_++;
    callbacks_.emplace_back(handle, callback);
    if (settled_ && callback) callback();
    return handle;
}

void ABTestHelper::RemoveCallback(int handle) {
    std::erase_if(callbacks_, [handle](const auto& entry) { return entry.first == handle; });
}

// --- The game-analytics source ---

ABTest_GA::~ABTest_GA() {
    // The updater and the SDK event both hold this object's address, so both are released before
    // it goes.
    End();
}

void ABTest_GA::Init(ABTestHelper* h) {
    helper = h;
    auto& rc = sdk::RemoteConfig::Current();
    // Set before Initialize, so an update raised during the start is not missed.
    rc.onRemoteConfigsUpdated = [this] { TakeValue(); };
    rc.Initialize();
    // Without an updater there is no readiness check and no time-out; the event alone can settle
    // the value.
    if (UpdaterManager::I) {
        UpdaterManager::I->Add(this);
        registered_ = true;
    }
}

void ABTest_GA::UpdateLogic(float dt) {
    if (isReady) return;
    auto& rc = sdk::RemoteConfig::Current();
    if (rc.IsRemoteConfigsReady()) {
        Log::Info("UpdateLogic Remote Cancel");
        Log::Info("ABTestingId " + rc.abTestingId());
        Log::Info("ABTestingVariantId " + rc.abTestingVariantId());
        TakeValue();
        return;
    }
    // The updater hands out unscaled time; the time-out counts game time, so a time scale of
    // 0 holds it.
    elapsed_ += dt * engine::Time::timeScale;
    // At a time scale of 0.5 the limit is reached after 9 unscaled seconds.
    if (elapsed_ >= kTimeoutSeconds) {
        End();
        Log::Info("Time Cancel");
        helper->OnRemoteConfigChange(helper->RemoteConfigDefaultValue);
    }
}

void ABTest_GA::TakeValue() {
    if (isReady) return;
    End();
    // A missing key yields "Default", which ParseValue turns into the default value without the
    // warning below.
    const std::string text =
        sdk::RemoteConfig::Current().GetRemoteConfigsValueAsString(helper->Key, "Default");
    bool wasInteger = false;
    const int value = ABTestHelper::ParseValue(text, helper->RemoteConfigDefaultValue, &wasInteger);
    if (!wasInteger && text.find("Default") == std::string::npos)
        Log::Warning("Remote value is no integer, the default stands: " + text);
    helper->OnRemoteConfigChange(value);
    Log::Info("Remote Cancel " + text);
}

void ABTest_GA::End() {
    // Closes both paths, the event and the frame check, so whichever comes first decides the
    // value. Repeated calls are harmless, as registered_ is cleared after the first removal.
    isReady = true;
    if (registered_ && UpdaterManager::I) UpdaterManager::I->Remove(this);
    registered_ = false;
    auto& rc = sdk::RemoteConfig::Current();
    rc.onRemoteConfigsUpdated = nullptr;
}

}  // namespace game
