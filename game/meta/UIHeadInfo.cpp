/*
 * Keeps an avatar in step with the saved one by reading the setting node at init and again on an
 * update command.
 */
#include "game/meta/UIHeadInfo.h"

#include "engine/core/Reflect.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_HeadInfo.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(UIHeadInfo, "UIHeadInfo", "UIHeadInfo") {}

void UIHeadInfo::OnInit() {
    UIHeadImage::OnInit();
    // The flag keeps a repeated init from registering a second observer.
    if (!subscribed_) {
        NotifacitionManager::AddObserver(NotifyType::Msg_OnUICmd, {this, &UIHeadInfo::OnUICmd});
        subscribed_ = true;
    }
    Refresh();
}

void UIHeadInfo::OnDestroy() {
    // The pair must match the one registered in OnInit, and it goes before the base teardown.
    if (subscribed_) NotifacitionManager::RemoveObserver(NotifyType::Msg_OnUICmd, {this, &UIHeadInfo::OnUICmd});
    subscribed_ = false;
    UIHeadImage::OnDestroy();
}

// Without settings or the node, the avatar stays as it was.
void UIHeadInfo::Refresh() {
    if (!GlobalSetting::I) return;
    if (auto* node = static_cast<SettingNode_HeadInfo*>(GlobalSetting::I->Find("SettingNode_HeadInfo")))
        SetHeadInfo(node->PlayerHeadInfo());
}

void UIHeadInfo::OnUICmd(NotifyEvent& e) {
    if (e.Cmd == "UICmd_HeadUpdate") Refresh();
}

}  // namespace game
