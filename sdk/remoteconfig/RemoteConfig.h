// sdk/remoteconfig/RemoteConfig.h
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Reflect.h"

namespace sdk {

/// What the remote configuration answers, from the settings file "Settings/RemoteConfig"
/// or set by tests: its values, after a delay, or no answer at all.
struct RemoteConfigScript {
    GP_RECORD(RemoteConfigScript)

public:
    std::map<std::string, std::string> values;
    float delaySeconds = 1.0f;  ///< Real time from Initialize to the answer.
    bool answer = true;         ///< False: the service never answers.
    std::string abTestId;
    std::string variantId;
};

/// The game-analytics service's remote configuration on a desktop.
class RemoteConfig {
public:
    static RemoteConfig& Current();

    RemoteConfigScript script;
    /// Reads the script from a settings file; false (script unchanged) when absent.
    bool LoadScript(const std::string& path = "Settings/RemoteConfig");

    /// Starts the request; the answer comes `script.delaySeconds` of real time later.
    void Initialize();
    bool IsRemoteConfigsReady() const { return ready_; }
    /// The value of the key once answered; the default before or when the key is unknown.
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const;
    const std::string& abTestingId() const { return script.abTestId; }
    const std::string& abTestingVariantId() const { return script.variantId; }

    /// Raised once, on the main thread, when the answer arrives.
    std::function<void()> onRemoteConfigsUpdated;

    /// The main-thread dispatch, once a frame with the real time in seconds.
    void Tick(double realtime);
    void Reset();

private:
    bool started_ = false;
    bool ready_ = false;
    double due_ = 0;
};

}  // namespace sdk
