// game/services/VxSdkSetting.h
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

/// The SDK keys of one platform.
struct VxSdkSettingNode {
    GP_RECORD(VxSdkSettingNode)

public:
    int32_t platform = 0;  ///< The platform number of the settings file (Android is 11).
    std::string Maxkey;
    std::string Max_Banner;
    std::string Max_Interstitial;
    std::string Max_RewardedAd;
    std::string AdMobAppId;
    std::string TalkingDataKey;
    std::string TenjinKey;
    std::string FaceBook;
    std::string GA_Key;
    std::string GA_SecretKey;
};

/// The settings asset "Settings/VxSdkSetting": the SDK keys per platform. Keys live here and
/// nowhere in code, and are never written to a log.
struct VxSdkSetting {
    GP_RECORD(VxSdkSetting)

public:
    static constexpr int32_t kAndroid = 11;
    static constexpr const char* kPath = "Settings/VxSdkSetting";

    std::vector<VxSdkSettingNode> data;

    /// The first record of the platform, or null.
    const VxSdkSettingNode* GetData(int32_t platform) const;
    std::optional<std::string> GetAdMobId(int32_t platform) const;
    std::optional<std::string> GetMaxKey(int32_t platform) const;
    /// [GA_Key, GA_SecretKey], or nothing.
    std::optional<std::vector<std::string>> GetGA(int32_t platform) const;
};

}  // namespace game
