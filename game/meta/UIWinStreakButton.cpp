// game/meta/UIWinStreakButton.cpp
#include "game/meta/UIWinStreakButton.h"

#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_WinStreak.h"

namespace game {

GP_REGISTER(UIWinStreakButton, "UIWinStreakButton", "UIWinStreakButton") {
    t.Field("WinStreakNum", &UIWinStreakButton::WinStreakNum);
    t.Field("Animation", &UIWinStreakButton::Animation);
    t.Field("isLock", &UIWinStreakButton::isLock);
}

void UIWinStreakButton::Start() {
    if (isLock) isLock->set_isActive(false);
}

// Leaves the button as it is while there is no streak node.
void UIWinStreakButton::Refresh() {
    const SettingNode_WinStreak* node = GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_WinStreak>() : nullptr;
    if (!node) return;
    if (WinStreakNum) WinStreakNum->set_number(node->SafeStreakNumber());
    // Despite its name, isLock is switched on when the streak is unlocked. Start switches it off,
    // so the first refresh with an unlocked streak counts as a change.
    const bool unlocked = node->isActive();
    // The toggle is switched only on a change: its events play the lock's own effects.
    if (isLock && isLock->isActive() != unlocked) isLock->set_isActive(unlocked);
    // Unlike the toggle, the looping animation is set again at each refresh.
    if (Animation) Animation->SetAnimation(0, unlocked ? kUnlockedAnimation : kLockedAnimation, true);
}

}  // namespace game
