// game/services/AnalysisBackends.cpp
#include "game/services/AnalysisBackends.h"

#include "engine/core/Log.h"
#include "game/services/ABTestHelper.h"
#include "game/services/SdkHelper.h"
#include "game/services/ServiceGameData.h"
#include "game/services/VxSdkSetting.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsService.h"

namespace game {

using nlohmann::json;

namespace {
// Starts from an explicit object, so empty parameters are sent as {} and not as null.
json ToJson(const AnalysisParams& params) {
    json j = json::object();
    for (const auto& [k, v] : params) j[k] = v;
    return j;
}
// The member pointer selects which key to read, so one helper serves all back-ends. Without a
// settings record the key is empty.
std::string SettingKey(std::string VxSdkSettingNode::*field) {
    return SdkHelper::Setting ? SdkHelper::Setting->*field : std::string();
}
std::string Channel() {
    return SdkHelper::ChannelData ? SdkHelper::ChannelData->channel : std::string();
}
}  // namespace

void ImpressionRevenueRelay::Subscribe(sdk::AnalyticsService& service) {
    // A token of 0 means not subscribed. Without this check a back-end that starts again would
    // send each paid impression twice.
    if (token_ != 0) return;  // once, however often the back-end starts
    // The listener holds this pointer and not the relay, so the service must live for as long as
    // the subscription does.
    sdk::AnalyticsService* target = &service;
    token_ = sdk::AdMediation::AddImpressionRevenueListener([target](const sdk::AdImpression& paid) {
        try {
            target->Send("AdImpression", {{"adUnitId", paid.ad.adUnitId},
                                          {"network", paid.ad.networkName},
                                          {"format", paid.format},
                                          {"revenue", paid.revenue},
                                          {"currency", "USD"}});
        } catch (const std::exception&) {
            // A failing analytics SDK must not break the ad SDK's dispatch.
        }
    });
}

void ImpressionRevenueRelay::Unsubscribe() {
    if (token_ != 0) sdk::AdMediation::RemoveImpressionRevenueListener(token_);
    // Back to 0, so a second call does nothing and a later Subscribe works again.
    token_ = 0;
}

// --- Social network ---

sdk::AnalyticsService& AnalysisHelper_FaceBook::Sdk() const {
    // Looked up by name on each call, so no pointer has to be kept or checked.
    return sdk::AnalyticsService::Get("facebook");
}

// Starts the service on the first resume and reports an activation on later ones. If the service
// is still not started, isInit blocks another attempt until a pause clears it.
void AnalysisHelper_FaceBook::OnApplication(bool isPause) {
    if (isPause) {
        isInit = false;
        return;
    }
    if (Sdk().IsInitialized()) {
        Sdk().Send("ActivateApp");
    } else if (!isInit) {
        isInit = true;
        Sdk().Initialize(SettingKey(&VxSdkSettingNode::FaceBook));
        engine::Log::Info(std::string("FaceBook Init  Over ") + (Sdk().IsInitialized() ? "True" : "False"));
        Sdk().Send("ActivateApp");
    }
}

void AnalysisHelper_FaceBook::OnEvent(const std::string& event, const std::string& flag,
                                      const std::string& value) {
    // Events raised before the service has started are dropped, not queued. The inner braces hold
    // one pair that begins with a string, which the JSON library reads as an object: flag "a" with
    // value "b" becomes {"a": "b"}.
    if (Sdk().IsInitialized())
        Sdk().Send("LogAppEvent", {{"event", event}, {"valueToSum", 1}, {"params", {{flag, value}}}});
}
void AnalysisHelper_FaceBook::OnEvent(const std::string& event, const AnalysisParams& params) {
    if (Sdk().IsInitialized())
        Sdk().Send("LogAppEvent", {{"event", event}, {"valueToSum", 1}, {"params", ToJson(params)}});
}
void AnalysisHelper_FaceBook::OnLevelBegin(const std::string& levelName) {
    // Begin, complete and fail share this event name and differ in the status parameter, so
    // reports must filter on status to count levels reached.
    OnEvent("fb_mobile_level_achieved", AnalysisParams{{"fb_level", levelName}, {"status", "begin"}});
}
void AnalysisHelper_FaceBook::OnLevelComplete(const std::string& levelName) {
    OnEvent("fb_mobile_level_achieved", AnalysisParams{{"fb_level", levelName}, {"status", "complete"}});
}
void AnalysisHelper_FaceBook::OnLevelFail(const std::string& levelName, const std::string& reason) {
    OnEvent("fb_mobile_level_achieved",
            AnalysisParams{{"fb_level", levelName}, {"status", "fail"}, {"reason", reason}});
}
void AnalysisHelper_FaceBook::PlayLevel(int level) {
    // Sent directly, with the level as a JSON number.
    if (Sdk().IsInitialized())
        Sdk().Send("LogAppEvent",
                   {{"event", "player_level"}, {"valueToSum", 1}, {"params", {{"player_level", level}}}});
}

// --- Game analytics ---

sdk::AnalyticsService& AnalysisHelper_GameAnalytics::Sdk() const {
    return sdk::AnalyticsService::Get("gameanalytics");
}

// LoadFail, Reward and Close have no code of their own and give 0; OnAdEvent sends them all the
// same.
int AnalysisHelper_GameAnalytics::AdAction(AdStatus status) {
    switch (status) {
        case AdStatus::Playing:
            return 2;
        case AdStatus::Ready:
            return 5;
        case AdStatus::PlayFail:
            return 3;
        case AdStatus::Loaded:
            return 6;
        case AdStatus::Click:
            return 1;
        default:
            return 0;
    }
}

int AnalysisHelper_GameAnalytics::AdTypeCode(AdType type) {
    const int kind = static_cast<int>(type);
    // Maps Banner (0) to 6, Interstitial (1) to 4 and RewardVideo (2) to 2. The range check turns
    // any other value into 0.
    return kind >= 0 && kind <= 2 ? 6 - 2 * kind : 0;
}

void AnalysisHelper_GameAnalytics::Init() {
    // The options carry only whether a secret key is configured, not the key itself.
    Sdk().Initialize(SettingKey(&VxSdkSettingNode::GA_Key),
                     {{"secretSet", !SettingKey(&VxSdkSettingNode::GA_SecretKey).empty()}});
    // Calling Init again adds no second listener, because the relay keeps its token.
    revenue_.Subscribe(Sdk());
}
void AnalysisHelper_GameAnalytics::OnEvent(const std::string& event, const std::string& flag,
                                           const std::string& value) {
    // Sent without asking whether the service has started, unlike the social-network back-end.
    // Each event has the fixed value 1.0.
    Sdk().Send("NewDesignEvent",
               {{"event", event}, {"value", 1.0}, {"fields", {{flag, value}}}, {"mergeFields", false}});
}
void AnalysisHelper_GameAnalytics::OnEvent(const std::string& event, const AnalysisParams& params) {
    Sdk().Send("NewDesignEvent",
               {{"event", event}, {"value", 1.0}, {"fields", ToJson(params)}, {"mergeFields", false}});
}
void AnalysisHelper_GameAnalytics::OnLevelBegin(const std::string& levelName) {
    Sdk().Send("NewProgressionEvent", {{"status", "Start"}, {"progression", levelName}});
}
void AnalysisHelper_GameAnalytics::OnLevelComplete(const std::string& levelName) {
    Sdk().Send("NewProgressionEvent", {{"status", "Complete"}, {"progression", levelName}, {"score", 1}});
}
void AnalysisHelper_GameAnalytics::OnLevelFail(const std::string& levelName, const std::string&) {
    // The failure reason is not passed on, and the score is a fixed 1, as for a completed level.
    Sdk().Send("NewProgressionEvent", {{"status", "Fail"}, {"progression", levelName}, {"score", 1}});
}
void AnalysisHelper_GameAnalytics::OnAdEvent(AdType type, AdStatus status, const std::string& place,
                                             const std::string& sdk, const std::string&) {
    // The info text is left out here; callers that need details use the overload with parameters,
    // which sends them as fields.
    Sdk().Send("NewAdEvent", {{"action", AdAction(status)},
                              {"adType", AdTypeCode(type)},
                              {"adSdkName", sdk},
                              {"adPlacement", place}});
}
void AnalysisHelper_GameAnalytics::OnAdEvent(AdType type, AdStatus status, const std::string& place,
                                             const std::string& sdk, const AnalysisParams& params) {
    Sdk().Send("NewAdEvent", {{"action", AdAction(status)},
                              {"adType", AdTypeCode(type)},
                              {"adSdkName", sdk},
                              {"adPlacement", place},
                              {"fields", ToJson(params)},
                              {"mergeFields", false}});
}

// --- Attribution ---

void AnalysisHelper_Tenjin::Init() {
    // Stays null until the first Init, and the other methods use that as their sign that this
    // back-end has not started.
    instance = &sdk::AnalyticsService::Get("tenjin");
    // Init runs again on every resume. The service is initialised only if it is not yet running,
    // Connect is sent each time, and the revenue subscription is made once.
    if (!instance->IsInitialized())
        instance->Initialize(SettingKey(&VxSdkSettingNode::TenjinKey), {{"appStore", "GooglePlay"}});
    instance->Send("Connect");
    revenue_.Subscribe(*instance);
}
void AnalysisHelper_Tenjin::OnApplication(bool isPause) {
    if (!isPause) Init();
}
void AnalysisHelper_Tenjin::OnLevelComplete(const std::string&) {
    auto& data = ServiceGameData::Current();
    // Limits the event to day number 0, so the same progress on a later day sends nothing.
    if (!instance || data.DayNumber() != 0) return;
    const int progress = data.LevelProgress();
    // Only two milestones count. A progress of 4 is labelled with LevelFormat(5) and one of 9 with
    // LevelFormat(10), as the label uses the progress plus one.
    if (progress != 4 && progress != 9) return;
    const std::string label = data.LevelFormat(progress + 1);
    instance->Send("SendEvent", {{"event", "LevelComplete_" + label}, {"value", label}});
}
void AnalysisHelper_Tenjin::OnGDPRSet(bool isAgree) {
    // An answer given before Init is not sent from here; RecordOptOut covers a refusal in that
    // case.
    if (instance) instance->Send(isAgree ? "OptIn" : "OptOut");
}
void AnalysisHelper_Tenjin::RecordOptOut() {
    // Fetches the service itself, so it works without an instance and without Init.
    sdk::AnalyticsService::Get("tenjin").Send("OptOut");
}
void AnalysisHelper_Tenjin::OnIAPSuccess(const std::string& productId, const std::string& currencyCode,
                                         int quantity, double unitPrice, const std::string& receipt,
                                         const std::string& signature, const std::string&) {
    // Purchases reported before Init are dropped. The last parameter is not used.
    if (instance)
        instance->Send("Transaction", {{"productId", productId},
                                       {"currencyCode", currencyCode},
                                       {"quantity", quantity},
                                       {"unitPrice", unitPrice},
                                       {"receipt", receipt},
                                       {"signature", signature}});
}

// --- Custom events with the channel ---

sdk::AnalyticsService& AnalysisHelper_TalkingData::Sdk() const {
    return sdk::AnalyticsService::Get("talkingdata");
}

// Reward and Close share "End", so the event name alone cannot tell a granted reward from a
// closing. LoadFail, PlayFail, Loaded and Click all become "Undefine".
std::string AnalysisHelper_TalkingData::StatusWord(AdStatus status) {
    switch (status) {
        case AdStatus::Playing:
            return "Start";
        case AdStatus::Ready:
            return "Logic";
        case AdStatus::Reward:
        case AdStatus::Close:
            return "End";
        default:
            return "Undefine";
    }
}

void AnalysisHelper_TalkingData::Init() {
    // During an A/B test the start is left to InitByAbTest, because the channel name must contain
    // the settled value.
    if (SdkHelper::abTestHelper && SdkHelper::abTestHelper->IsAbTest) return;
    key = SettingKey(&VxSdkSettingNode::TalkingDataKey);
    Sdk().Initialize(key, {{"channel", Channel()}, {"backgroundSessions", true}, {"custom", ""}});
    engine::Log::Info("Init: ");
}

// Called by ABTestHelper once the value is stored. The value is appended to the channel to
// separate the test groups: channel "store" with value 2 gives "store_2". Without a helper the
// suffix is 0.
void AnalysisHelper_TalkingData::InitByAbTest() {
    key = SettingKey(&VxSdkSettingNode::TalkingDataKey);
    const int value = SdkHelper::abTestHelper ? SdkHelper::abTestHelper->RemoteConfigValue : 0;
    const std::string channelId = Channel() + "_" + std::to_string(value);
    Sdk().Initialize(key, {{"channel", channelId}, {"backgroundSessions", true}, {"custom", ""}});
    engine::Log::Info("InitByAbTest: " + channelId);
}

void AnalysisHelper_TalkingData::OnEvent(const std::string& event, const std::string& flag,
                                         const std::string& value) {
    // The value is a fixed 0.0; the content travels in the parameters.
    Sdk().Send("OnEvent", {{"event", event}, {"value", 0.0}, {"params", {{flag, value}}}});
}
void AnalysisHelper_TalkingData::OnEvent(const std::string& event, const AnalysisParams& params) {
    Sdk().Send("OnEvent", {{"event", event}, {"value", 0.0}, {"params", ToJson(params)}});
}
void AnalysisHelper_TalkingData::OnAdEvent(AdType type, AdStatus status, const std::string& place,
                                           const std::string&, const std::string& info) {
    // Builds names such as "Interstitial_Start", with the placement and the info text as
    // parameters. The SDK name is not sent.
    OnEvent(std::string(AdTypeName(type)) + "_" + StatusWord(status),
            AnalysisParams{{"Lv", info}, {"Placement", place}});
}
void AnalysisHelper_TalkingData::OnAdEvent(AdType type, AdStatus status, const std::string& place,
                                           const std::string&, const AnalysisParams& params) {
    // Here the placement is part of the name, as in "RewardVideo_shop_End", and the caller's
    // parameters pass through unchanged. The same ad therefore appears under different event names
    // depending on the overload used.
    OnEvent(std::string(AdTypeName(type)) + "_" + place + "_" + StatusWord(status), params);
}

}  // namespace game
