// game/services/AnalysisBackends.h
#pragma once
#include <string>

#include "game/services/AnalysisBaseHelper.h"

namespace sdk {
class AnalyticsService;
}

namespace game {

/// Forwards the ad-mediation SDK's paid impressions to one analytics SDK, from the first
/// Subscribe until the relay goes.
class ImpressionRevenueRelay {
public:
    ImpressionRevenueRelay() = default;
    ImpressionRevenueRelay(const ImpressionRevenueRelay&) = delete;
    ImpressionRevenueRelay& operator=(const ImpressionRevenueRelay&) = delete;
    ~ImpressionRevenueRelay() { Unsubscribe(); }

    /// Does nothing when already subscribed.
    void Subscribe(sdk::AnalyticsService& service);
    void Unsubscribe();
    bool subscribed() const { return token_ != 0; }

private:
    int token_ = 0;
};

/// The social network's app events: only once its SDK is initialised, which the first
/// resume starts.
class AnalysisHelper_FaceBook : public AnalysisBaseHelper {
public:
    void Init() override {}
    void OnApplication(bool isPause) override;
    void OnEvent(const std::string& event, const std::string& flag, const std::string& value) override;
    void OnEvent(const std::string& event, const AnalysisParams& params) override;
    void OnLevelBegin(const std::string& levelName) override;
    void OnLevelComplete(const std::string& levelName) override;
    void OnLevelFail(const std::string& levelName, const std::string& reason) override;
    void PlayLevel(int level) override;
    void OnAdEvent(AdType, AdStatus, const std::string&, const std::string&, const std::string&) override {}
    void OnAdEvent(AdType, AdStatus, const std::string&, const std::string&, const AnalysisParams&) override {
    }
    void OnGDPRSet(bool) override {}

    bool isInit = false;

private:
    sdk::AnalyticsService& Sdk() const;
};

/// Design, progression and ad events of the game-analytics service.
class AnalysisHelper_GameAnalytics : public AnalysisBaseHelper {
public:
    /// The service's numbering of ad actions and ad types.
    static int AdAction(AdStatus status);
    static int AdTypeCode(AdType type);

    void Init() override;
    void OnApplication(bool) override {}
    void OnEvent(const std::string& event, const std::string& flag, const std::string& value) override;
    void OnEvent(const std::string& event, const AnalysisParams& params) override;
    void OnLevelBegin(const std::string& levelName) override;
    void OnLevelComplete(const std::string& levelName) override;
    void OnLevelFail(const std::string& levelName, const std::string& reason) override;
    void PlayLevel(int) override {}
    void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                   const std::string& info) override;
    void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                   const AnalysisParams& params) override;
    void OnGDPRSet(bool) override {}

private:
    sdk::AnalyticsService& Sdk() const;
    ImpressionRevenueRelay revenue_;
};

/// Attribution: connects on start and on every resume, consent, purchases, and two level
/// milestones on the first day.
class AnalysisHelper_Tenjin : public AnalysisBaseHelper {
public:
    void Init() override;
    void OnApplication(bool isPause) override;
    void OnEvent(const std::string&, const std::string&, const std::string&) override {}
    void OnEvent(const std::string&, const AnalysisParams&) override {}
    void OnLevelBegin(const std::string&) override {}
    void OnLevelComplete(const std::string& levelName) override;
    void OnLevelFail(const std::string&, const std::string&) override {}
    void PlayLevel(int) override {}
    void OnAdEvent(AdType, AdStatus, const std::string&, const std::string&, const std::string&) override {}
    void OnAdEvent(AdType, AdStatus, const std::string&, const std::string&, const AnalysisParams&) override {
    }
    void OnGDPRSet(bool isAgree) override;
    /// The opt-out alone, without starting the service (analytics refused).
    static void RecordOptOut();
    void OnIAPSuccess(const std::string& productId, const std::string& currencyCode, int quantity,
                      double unitPrice, const std::string& receipt, const std::string& signature,
                      const std::string& transactionId) override;

    sdk::AnalyticsService* instance = nullptr;

private:
    ImpressionRevenueRelay revenue_;
};

/// Custom events with the channel; with an A/B test it starts only once the value is settled.
class AnalysisHelper_TalkingData : public AnalysisBaseHelper {
public:
    /// "Start", "Undefine", "Logic" or "End".
    static std::string StatusWord(AdStatus status);

    void Init() override;
    void InitByAbTest() override;
    void OnApplication(bool) override {}
    void OnEvent(const std::string& event, const std::string& flag, const std::string& value) override;
    void OnEvent(const std::string& event, const AnalysisParams& params) override;
    void OnLevelBegin(const std::string&) override {}
    void OnLevelComplete(const std::string&) override {}
    void OnLevelFail(const std::string&, const std::string&) override {}
    void PlayLevel(int) override {}
    void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                   const std::string& info) override;
    void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                   const AnalysisParams& params) override;
    void OnGDPRSet(bool) override {}

    std::string key = "_Null_";

private:
    sdk::AnalyticsService& Sdk() const;
};

}  // namespace game
