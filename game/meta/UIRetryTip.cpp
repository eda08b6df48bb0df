/*
 * Asks before a level is given up and turns the answer into a game command. Opening already ends
 * the win streak; the answer waits in `isDo` until the close animation is over.
 */
#include "game/meta/UIRetryTip.h"

#include "engine/format/Format.h"
#include "engine/ui/Text.h"
#include "game/data/LevelSetting.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/gameplay/StringDefine.h"

namespace game {

GP_REGISTER(UIRetryTip, "UIRetryTip", "UIRetryTip") {
    t.Field("title", &UIRetryTip::title).Method("OnSure", &UIRetryTip::OnSure);
}

void UIRetryTip::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    // Numbered from 1, as the level's own label in the HUD shows it.
    if (title) title->set_text(engine::Format(kTitle, LevelSetting::GetInstance()->GetLevelId(LevelType::Normal) + 1));
    PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_WinStreakOver);
}

void UIRetryTip::OnSure() {
    // Ignores taps once the window is no longer open.
    if (!open_) return;
    isDo = true;
    Close();
}

// The base class finishes first, then `isDo` picks between giving up and resetting.
void UIRetryTip::OnCloseAnimationEnd() {
    UIAnimationRoot::OnCloseAnimationEnd();
    PellNotifyMsgHelper::Send_GameCmd(isDo ? StringDefine::GameCmd_Fail_GiveUp : StringDefine::GameCmd_Reset);
}

}  // namespace game
