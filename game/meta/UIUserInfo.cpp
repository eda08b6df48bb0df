/*
 * Shows the saved player name and avatar. Awake subscribes to UI commands, Start does the first
 * fill, each head-update command reads the save node again, and OnDestroy unsubscribes.
 */
#include "game/meta/UIUserInfo.h"

#include "engine/core/Reflect.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_HeadInfo.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(UIUserInfo, "UIUserInfo", "UIUserInfo") {
    t.Field("Text_UserName", &UIUserInfo::Text_UserName);
    t.Field("Head", &UIUserInfo::Head);
}

void UIUserInfo::Awake() {
    NotifacitionManager::AddObserver(NotifyType::Msg_OnUICmd, {this, &UIUserInfo::OnUICmd});
    subscribed_ = true;
}

void UIUserInfo::OnDestroy() {
    if (subscribed_) NotifacitionManager::RemoveObserver(NotifyType::Msg_OnUICmd, {this, &UIUserInfo::OnUICmd});
    // The flag pairs one removal with the Awake that subscribed.
    subscribed_ = false;
}

// Without settings or the head node, the name and avatar stay as they are.
void UIUserInfo::Refresh() {
    if (!GlobalSetting::I) return;
    auto* node = static_cast<SettingNode_HeadInfo*>(GlobalSetting::I->Find("SettingNode_HeadInfo"));
    if (!node) return;
    if (Head) Head->SetHeadInfo(node->PlayerHeadInfo());
    if (Text_UserName) Text_UserName->set_text(node->PlayerName);
}

void UIUserInfo::OnUICmd(NotifyEvent& e) {
    if (e.Cmd == "UICmd_HeadUpdate") Refresh();
}

}  // namespace game
