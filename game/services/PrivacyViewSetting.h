// game/services/PrivacyViewSetting.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace game {

/// The privacy partners of the consent dialog, and the settings-screen entry that reopens it.
struct PrivacyViewSetting {
    enum class SettingNodeType { Ad = 0, Analysis = 1 };

    /// One partner: its name, its privacy-policy link, what it does, whether it counts at
    /// all and whether its name is listed.
    struct SettingNode {
        GP_RECORD(SettingNode)

    public:
        std::string name;
        std::string link;
        SettingNodeType type = SettingNodeType::Ad;
        bool active = false;
        bool name_show = false;
    };

    /// The settings asset "PrivacyViewSetting".
    struct Setting {
        GP_RECORD(Setting)

    public:
        static constexpr const char* kPath = "Settings/PrivacyViewSetting";
        std::vector<SettingNode> dataList;

        /// The names of the active, shown partners of one type, in list order, joined by ",";
        /// empty when there is none.
        std::string PartnerNames(SettingNodeType type) const;
        /// The links of every active partner, in list order.
        std::vector<std::string> Links() const;
    };

    /// The privacy entry on the settings screen: it shows only to players under the consent
    /// rule and reopens the dialog at its settings page.
    class SettingLinkButton : public engine::Component {
        GP_OBJECT(SettingLinkButton, engine::Component)

    public:
        /// Hides the button unless the player falls under the consent rule.
        void CheckShow();
        void OnCall();
        void Start() override { CheckShow(); }
    };
};

}  // namespace game
