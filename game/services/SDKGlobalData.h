// game/services/SDKGlobalData.h
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PrivacyPanel;

using SDKGlobalDataInitDelegate = std::function<void()>;

/// The player's consent to analytics and to personalised ads: read from the key-value
/// store when created, rewritten at every change, and passed on to the ad facade and the
/// analytics fan-out. A component of the launch scene that survives scene changes; the
/// boot runs its consent check (OnCheck) as soon as the services stand.
class SDKGlobalData : public engine::Component {
    GP_OBJECT(SDKGlobalData, engine::Component)

public:
    /// The stored record as read: agreed, analytics allowed, ads allowed.
    struct Record {
        bool agreed = false;
        bool analytics = true;
        bool ads = true;
        bool operator==(const Record&) const = default;
    };
    /// Reads a stored record over `current`: three words "True"/"False" (any letter case)
    /// joined by "/"; one part (the empty text too) or words that are no booleans read as
    /// not yet asked; any other count keeps `current`.
    static Record ParseRecord(std::string_view text, Record current);

    static inline engine::Ref<SDKGlobalData> instance;

    std::string GDPR = "GDPR_store";
    SDKGlobalDataInitDelegate initDelegate;
    bool isAleadyPrivacyPanelShow = false;
    bool isAleadyLoadADS = false;
    bool isAleadyAagree = false;
    bool isGDPRUser = false;
    bool isAnalyticsOKAllow = true;
    bool isADSAllow = true;
    bool isArriveGDPRBanner = false;
    bool isFromSetPanel = false;
    engine::Ref<PrivacyPanel> privacyPanel;
    /// The boot's consent check when the launch scene starts (every player is asked).
    bool checkOnStart = true;

    bool IsAleadyPrivacyPanelShow() const { return isAleadyPrivacyPanelShow; }
    void set_IsAleadyPrivacyPanelShow(bool value) { isAleadyPrivacyPanelShow = value; }
    bool IsAleadyInitADS() const { return isAleadyLoadADS; }
    bool IsAleadyAgree() const { return isAleadyAagree; }
    /// Agreeing for the first time allows both; the record is saved and the choice passed on.
    void set_IsAleadyAgree(bool value);
    bool IsGDPRUser() const { return isGDPRUser; }
    bool IsAnalyticsAllow() const { return isAnalyticsOKAllow; }
    void set_IsAnalyticsAllow(bool value);
    bool IsADAllow() const { return isADSAllow; }
    void set_IsADAllow(bool value);
    bool IsArriveGDPRBanner() const { return isArriveGDPRBanner; }
    void set_IsArriveGDPRBanner(bool value) { isArriveGDPRBanner = value; }
    bool IsFromSetPanel() const { return isFromSetPanel; }
    void set_IsFromSetPanel(bool value) { isFromSetPanel = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AnalysiticsGDPRInfo();
    void SaveGDPRInfo();
    void SetUserGDPRFlag(bool isConsent);
    void LoadAds();
    void OnAnalysisGDPRSet(bool isAllow);
    void OnCheck();
    void JudgeIsNeedShowGDPR();
    void Show();

private:
    /// The ad SDK's consent: personalised ads only when agreed and allowed.
    bool AdConsent() const { return isAleadyAagree && isADSAllow; }
    bool refused_ = false;  ///< A second one of the run: inert.
};

}  // namespace game
