// game/services/VxSdkSetting.cpp
#include "game/services/VxSdkSetting.h"

namespace game {

GP_REGISTER(VxSdkSettingNode, "VxSdkSettingNode", "Vx.Sdk.VxSdkSettingNode") {
    t.Field("platform", &VxSdkSettingNode::platform)
        .Field("Maxkey", &VxSdkSettingNode::Maxkey)
        .Field("Max_Banner", &VxSdkSettingNode::Max_Banner)
        .Field("Max_Interstitial", &VxSdkSettingNode::Max_Interstitial)
        .Field("Max_RewardedAd", &VxSdkSettingNode::Max_RewardedAd)
        .Field("AdMobAppId", &VxSdkSettingNode::AdMobAppId)
        .Field("TalkingDataKey", &VxSdkSettingNode::TalkingDataKey)
        .Field("TenjinKey", &VxSdkSettingNode::TenjinKey)
        .Field("FaceBook", &VxSdkSettingNode::FaceBook)
        .Field("GA_Key", &VxSdkSettingNode::GA_Key)
        .Field("GA_SecretKey", &VxSdkSettingNode::GA_SecretKey);
}

GP_REGISTER(VxSdkSetting, "VxSdkSetting", "Vx.Sdk.VxSdkSetting") {
    t.Field("data", &VxSdkSetting::data);
}

// A linear scan in list order, so when two records carry the same platform number the earlier one
// wins and the later is never reached. The result points into data, so it must not be kept across
// a change to that list. GetAdMobId, GetMaxKey and GetGA all look up through here.
const VxSdkSettingNode* VxSdkSetting::GetData(int32_t platform) const {
    for (const auto& node : data)
        if (node.platform == platform) return &node;
    return nullptr;
}

// Returns a copy of the string. Nothing means the platform has no record; a record whose key was
// left blank still gives a value, the empty string, so a caller must check for both.
std::optional<std::string> VxSdkSetting::GetAdMobId(int32_t platform) const {
    if (const auto* node = GetData(platform)) return node->AdMobAppId;
    return std::nullopt;
}

std::optional<std::string> VxSdkSetting::GetMaxKey(int32_t platform) const {
    if (const auto* node = GetData(platform)) return node->Maxkey;
    return std::nullopt;
}

// The order is fixed, GA_Key at index 0 and GA_SecretKey at index 1, and when a record exists both
// entries are present even if blank.
std::optional<std::vector<std::string>> VxSdkSetting::GetGA(int32_t platform) const {
    if (const auto* node = GetData(platform))
        return std::vector<std::string>{node->GA_Key, node->GA_SecretKey};
    return std::nullopt;
}

}  // namespace game
