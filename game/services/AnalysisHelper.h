// game/services/AnalysisHelper.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/services/AnalysisBaseHelper.h"
#include "game/services/SdkBaseHelper.h"

namespace game {

struct IAPTransaction;

/// The analytics fan-out: every call goes to each back-end in a fixed order. A back-end
/// that throws ends that call for the ones after it; the game never sees the error.
class AnalysisHelper : public SdkBaseHelper {
public:
    /// Appends the four back-ends (social network, game analytics, attribution, custom
    /// events) and initialises them in that order.
    void Init() override;
    /// Whether Init ran (the back-ends started).
    bool started() const { return !analyses.empty(); }
    void InitByAbTest();
    void OnApplication(bool isPause) override;
    void OnEvent(const std::string& event, const std::string& flag, const std::string& value);
    void OnEvent(const std::string& event, const AnalysisParams& params);
    void OnLevelBegin(const std::string& levelName);
    void OnLevelComplete(const std::string& levelName);
    void OnLevelFail(const std::string& levelName, const std::string& reason);
    void PlayLevel(int level);
    /// The analytics consent: each back-end hears it. Before the back-ends started (the
    /// player refused analytics) only the attribution service records the opt-out.
    void OnGDPRSet(bool isAgree);
    void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                   const std::string& info);
    void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                   const AnalysisParams& params);
    /// The purchase report: the product's price and currency from the store's list, the
    /// quantity from the platform's pay data (the store record on Android, the signature
    /// on iPhone). Without pay data (every other platform), or when a step fails, the
    /// report is dropped with "## OnIAPSuccess Error" and the error's kind, never its text.
    void OnIAPSuccess(const IAPTransaction& transaction);

    /// Static entry points for the game's level helpers: the host's fan-out when it exists,
    /// else nothing (events before the host is built have nowhere to go).
    static void SendEvent(const std::string& event, const std::string& flag, const std::string& value);
    static void SendEvent(const std::string& event, const AnalysisParams& params);
    static void SendLevelBegin(const std::string& levelName);
    static void SendLevelComplete(const std::string& levelName);
    static void SendLevelFail(const std::string& levelName, const std::string& reason);

    std::vector<std::unique_ptr<AnalysisBaseHelper>> analyses;

private:
    template <class F>
    void ForEach(F&& call);
};

}  // namespace game
