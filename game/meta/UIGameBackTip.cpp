/*
 * Asks before leaving a paused level. Closing posts one message, leave or resume, picked by
 * isLeave once the close animation has ended.
 */
#include "game/meta/UIGameBackTip.h"

#include "game/data/GameHelper.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/gameplay/StringDefine.h"

namespace game {

GP_REGISTER(UIGameBackTip, "UIGameBackTip", "UIGameBackTip") {
    t.Field("Scroll", &UIGameBackTip::Scroll)
        .Field("WinStreak", &UIGameBackTip::WinStreak)
        .Method("OnLeave", &UIGameBackTip::OnLeave);
}

void UIGameBackTip::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    if (VxLerpBase* scroll = Scroll.get()) scroll->Lerp(0, false, true);
    PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Pause);
}

void UIGameBackTip::OnLeave() {
    if (!open_) return;
    if (SettingNode_WinStreak::IsRunning()) {
        if (WinStreak) BehaviourExtensionMethods::SetActiveSelfEco(WinStreak.get(), true);
        VxLerpBase* scroll = Scroll.get();
        // Without a slide the warning counts as fully shown, so the first press leaves.
        const float shown = scroll ? scroll->percent : 1;
        // At percent 0.05 a press starts the slide, at 0.4 it does nothing, and at 1 it falls
        // through to leaving.
        if (shown < 1) {
            // Not fully in yet: a press slides it in; presses while it slides do nothing.
            if (scroll && shown <= kSlideStartLimit && !slide_.IsActive()) slide_ = scroll->AnimationTo(1, kSlideTime);
            return;
        }
    }
    // Set before Close, because OnCloseAnimationEnd reads it and may run inside that call when
    // there is no transition.
    isLeave = true;
    Close();
    GameHelper::UsePower(true);
}

void UIGameBackTip::OnCloseAnimationEnd() {
    UIAnimationRoot::OnCloseAnimationEnd();
    PellNotifyMsgHelper::Send_GameCmd(isLeave ? StringDefine::GameCmd_GameBack : StringDefine::GameCmd_Resume);
}

}  // namespace game
