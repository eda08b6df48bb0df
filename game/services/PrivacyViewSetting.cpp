// game/services/PrivacyViewSetting.cpp
#include "game/services/PrivacyViewSetting.h"

#include "engine/core/GameObject.h"
#include "game/services/SDKGlobalData.h"

namespace game {

using Node = PrivacyViewSetting::SettingNode;
using Setting = PrivacyViewSetting::Setting;
using LinkButton = PrivacyViewSetting::SettingLinkButton;

GP_REGISTER(Node, "SettingNode", "PrivacyViewSetting.SettingNode") {
    t.Field("name", &Node::name)
        .Field("link", &Node::link)
        .Field("type", &Node::type)
        .Field("active", &Node::active)
        .Field("name_show", &Node::name_show);
}

GP_REGISTER(Setting, "PrivacyViewSetting", "PrivacyViewSetting.Setting") {
    t.Field("dataList", &Setting::dataList);
}

GP_REGISTER(LinkButton, "SettingLinkButton", "PrivacyViewSetting.SettingLinkButton") {
    t.Method("CheckShow", &LinkButton::CheckShow).Method("OnCall", &LinkButton::OnCall);
}

std::string Setting::PartnerNames(PrivacyViewSetting::SettingNodeType type) const {
    std::string names;
    for (const Node& node : dataList) {
        // For active partners A, B and C of one type, with B's name_show off, this gives "A,C",
        // while Links still returns all three links.
        if (node.type != type || !node.active || !node.name_show) continue;
        if (!names.empty()) names += ",";
        names += node.name;
    }
    return names;
}

std::vector<std::string> Setting::Links() const {
    std::vector<std::string> links;
    // Ignores type and name_show. The position in this result is the row index of the dialog, so
    // it doesn't line up with the partner names.
    for (const Node& node : dataList)
        if (node.active) links.push_back(node.link);
    return links;
}

void LinkButton::CheckShow() {
    SDKGlobalData* data = SDKGlobalData::instance.get();
    // Without the shared data the button hides. The flag is read once per call, so CheckShow has
    // to run again after it changes.
    const bool show = data && data->IsGDPRUser();
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

void LinkButton::OnCall() {
    SDKGlobalData* data = SDKGlobalData::instance.get();
    if (!data) return;
    // Must come before Show, because PrivacyPanel::OnShow reads the flag to open the settings
    // page.
    data->set_IsFromSetPanel(true);
    data->Show();
}

}  // namespace game
