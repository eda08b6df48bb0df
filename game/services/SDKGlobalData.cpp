// game/services/SDKGlobalData.cpp
#include "game/services/SDKGlobalData.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "game/services/PrivacyPanel.h"
#include "game/services/SdkHelper.h"

namespace game {

GP_REGISTER(SDKGlobalData, "SDKGlobalData", "Vx.Sdk.SDKGlobalData") {
    t.Field("GDPR", &SDKGlobalData::GDPR)
        .Field("privacyPanel", &SDKGlobalData::privacyPanel)
        .Field("checkOnStart", &SDKGlobalData::checkOnStart)
        .Method("OnCheck", &SDKGlobalData::OnCheck)
        .Method("Show", &SDKGlobalData::Show);
}

namespace {
// Ignores case but not spaces; nullopt keeps an unreadable word apart from a real "false".
std::optional<bool> ParseBool(std::string_view word) {
    std::string lower(word);
    // tolower is defined only for unsigned char values and EOF, so a negative char must be
    // converted first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

const char* Word(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// Splits at each slash: "True/False/True" gives agreed, no analytics, ads. Text without a slash
// yields the default record, and two, four or more parts keep the current values.
SDKGlobalData::Record SDKGlobalData::ParseRecord(std::string_view text, Record current) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t slash = text.find('/', begin);
        parts.push_back(text.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin));
        if (slash == std::string_view::npos) break;
        begin = slash + 1;
    }
    if (parts.size() == 1) return Record{};
    if (parts.size() != 3) return current;
    const auto agreed = ParseBool(parts[0]), analytics = ParseBool(parts[1]), ads = ParseBool(parts[2]);
    // A damaged record is no answer: the player is asked again.
    if (!agreed || !analytics || !ads) return Record{};
    return {*agreed, *analytics, *ads};
}

void SDKGlobalData::Awake() {
    // The first instance wins. The refused one stays alive, but its Start runs no check.
    if (instance && instance.get() != this) {
        engine::Log::Error("A second SDKGlobalData on '" + gameObject()->name() + "' is refused");
        refused_ = true;
        return;
    }
    instance = this;
    // The stored answer has to be loaded before Start, where OnCheck decides on it.
    AnalysiticsGDPRInfo();
    engine::DontDestroyOnLoad(gameObject());
}

void SDKGlobalData::Start() {
    // Every player falls under the consent rule; ads and analytics wait for this check.
    if (!refused_ && checkOnStart) OnCheck();
}

void SDKGlobalData::OnDestroy() {
    // Only the registered instance clears the pointer; destroying a refused one must not cut off
    // the live one.
    if (instance.get() == this) instance = nullptr;
}

void SDKGlobalData::AnalysiticsGDPRInfo() {
    const std::string text = engine::KeyValueStore::Main().GetString(GDPR, "");
    const Record read = ParseRecord(text, {isAleadyAagree, isAnalyticsOKAllow, isADSAllow});
    isAleadyAagree = read.agreed;
    isAnalyticsOKAllow = read.analytics;
    isADSAllow = read.ads;
}

void SDKGlobalData::SaveGDPRInfo() {
    // The order agreed, analytics, ads must match the one ParseRecord reads back.
    engine::KeyValueStore::Main().SetString(
        GDPR, std::string(Word(isAleadyAagree)) + "/" + Word(isAnalyticsOKAllow) + "/" + Word(isADSAllow));
}

void SDKGlobalData::set_IsAleadyAgree(bool value) {
    // Only the step from not agreed to agreed turns both permissions on. Agreeing again keeps
    // them, so a player who had agreed and then switched ads off still has them off.
    if (value && !isAleadyAagree) {
        isAnalyticsOKAllow = true;
        isADSAllow = true;
    }
    isAleadyAagree = value;
    SaveGDPRInfo();
    // The consent reaches the ad SDK before its first load.
    SetUserGDPRFlag(AdConsent());
    // Runs after a refusal too: the answer changes the flag passed on above, not whether ads load.
    if (!isAleadyLoadADS) LoadAds();
    OnAnalysisGDPRSet(isAnalyticsOKAllow);
}

void SDKGlobalData::set_IsAnalyticsAllow(bool value) {
    // Saves only; analytics are told at the next set_IsAleadyAgree or at the next check with a
    // stored agreement.
    isAnalyticsOKAllow = value;
    SaveGDPRInfo();
}

void SDKGlobalData::set_IsADAllow(bool value) {
    isADSAllow = value;
    SaveGDPRInfo();
}

void SDKGlobalData::SetUserGDPRFlag(bool isConsent) {
    if (SdkHelper::Ad) SdkHelper::Ad->SetGPDRFlag(isConsent);
}

void SDKGlobalData::LoadAds() {
    isAleadyLoadADS = true;
    if (SdkHelper::Ad) SdkHelper::Ad->BeginLoad();
}

void SDKGlobalData::OnAnalysisGDPRSet(bool isAllow) {
    // Analytics start with an answer that allows them; a refusal records only the opt-out.
    if (isAllow) SdkHelper::StartAnalysis();
    // Tested after StartAnalysis, so that an Analysis set up by that call also receives the
    // answer.
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnGDPRSet(isAllow);
}

void SDKGlobalData::OnCheck() {
    isGDPRUser = true;
    JudgeIsNeedShowGDPR();
    // Runs right after the dialog was opened, without waiting for the player's answer.
    if (initDelegate) initDelegate();
}

void SDKGlobalData::JudgeIsNeedShowGDPR() {
    if (isAleadyAagree) {
        // The consent flag goes out before the load, as in set_IsAleadyAgree.
        SetUserGDPRFlag(AdConsent());
        LoadAds();
        OnAnalysisGDPRSet(isAnalyticsOKAllow);  // a stored agreement is an answer
    } else if (isGDPRUser) {
        // Nothing loads on this path: the player's answer in the dialog reaches set_IsAleadyAgree,
        // which starts the first load.
        Show();
    } else {
        LoadAds();
    }
}

void SDKGlobalData::Show() {
    if (PrivacyPanel* panel = privacyPanel.get()) panel->Show();
}

}  // namespace game
