// game/services/ABTestHelper.h
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/IUpdater.h"

namespace game {

class ABTestHelper;

/// A source of the remote-configuration value.
class IABTestSdk {
public:
    virtual ~IABTestSdk() = default;
    virtual void Init(ABTestHelper* helper) = 0;
};

/// The A/B test: one integer from remote configuration, with a default, settled once.
class ABTestHelper {
public:
    using ABTestCallback = std::function<void()>;

    ABTestHelper();
    ~ABTestHelper();

    /// An empty key means no test: nothing is asked and the callback is never raised.
    void StartAbTest(const std::string& key, int value);
    int GetRemoteConfig() const { return RemoteConfigValue; }
    /// Settles the value (the source calls it once), lets the analytics start with it and
    /// raises the callback.
    void OnRemoteConfigChange(int value);

    /// Adds a listener; one added after the value settled is called at once, so a late
    /// subscriber never waits for ever. Returns a handle for RemoveCallback.
    int AddCallback(ABTestCallback callback);
    void RemoveCallback(int handle);
    bool IsSettled() const { return settled_; }

    /// The value of a remote text: the default when it contains "Default" or is no
    /// decimal integer.
    static int ParseValue(const std::string& text, int defaultValue, bool* wasInteger = nullptr);

    std::string Key;
    bool IsAbTest = false;
    int RemoteConfigDefaultValue = 2;
    int RemoteConfigValue = 0;

private:
    std::vector<std::pair<int, ABTestCallback>> callbacks_;
    int nextHandle_ = 1;
    bool settled_ = false;
    std::unique_ptr<IABTestSdk> sdk_;
};

/// Reads the value from the game-analytics service's remote configuration: on its update
/// event, on a per-frame readiness check, or the default after 4.5 seconds of game time.
class ABTest_GA : public IABTestSdk, public IUpdater {
public:
    static constexpr float kTimeoutSeconds = 4.5f;
    ~ABTest_GA() override;
    void Init(ABTestHelper* helper) override;
    void UpdateLogic(float dt) override;

    ABTestHelper* helper = nullptr;
    bool isReady = false;

private:
    void TakeValue();
    void End();
    float elapsed_ = 0;
    bool registered_ = false;
};

}  // namespace game
