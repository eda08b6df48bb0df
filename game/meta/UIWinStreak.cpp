// game/meta/UIWinStreak.cpp
#include "game/meta/UIWinStreak.h"

#include "engine/async/Awaitables.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/meta/UIWinStreak_LadderViewItem.h"

namespace game {

GP_REGISTER(UIWinStreak, "UIWinStreak", "UIWinStreak") {
    t.Field("LadderView", &UIWinStreak::LadderView);
    t.Field("TitleAni", &UIWinStreak::TitleAni);
    t.Field("BoxCurve", &UIWinStreak::BoxCurve);
}

// The payload must hold exactly a SettingNode_WinStreak pointer. The cast yields null for any
// other type, and a null payload counts the same: the window then shows the saved node without an
// opening.
void UIWinStreak::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    const SettingNode_WinStreak* const* given = std::any_cast<SettingNode_WinStreak*>(&_data);
    isOpenBox = given && *given;
    node_ = isOpenBox ? *given : (GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_WinStreak>() : nullptr);
    closing_ = false;
    if (!node_ || !LadderView) {
        isOpenBox = false;
        return;
    }
    const int streak = node_->StreakNumber;
    // The rung being opened is fixed now: whatever happens later, the panel shows this box.
    boxRung_ = isOpenBox ? streak - 1 : -1;
    // The arrow stands beside rung ArrowId - 1. With a streak of 3, a plain window puts it at rung
    // 2, while an opening starts it at rung 1 and keeps the box of rung 2 closed, ready to climb
    // there.
    LadderView->ArrowId = isOpenBox ? streak - 1 : streak;
    LadderView->BoxFilterId = isOpenBox ? streak - 1 : 0;
    LadderView->isUpdateArrow = true;
    // Binding a row reads the arrow and filter fields, so they are set before Init.
    LadderView->Init(node_, node_->Steps(), GameHelper::GetCachedAtlas(GameHelper::kAtlasBox));
}

void UIWinStreak::OnOpenAnimation() {
    UIAnimationRoot::OnOpenAnimation();
    if (!LadderView) return;
    // The jump comes first because GetItem finds only bound rows. The boxes around the arrow are
    // then shrunk to nothing, so they stay hidden until BoxAnimation pops them in.
    LadderView->MoveTo(LadderView->ArrowId, 0);
    const int arrow = LadderView->ArrowId;
    for (int rung = arrow - kPopBelow; rung <= arrow + kPopAbove; ++rung)
        if (UIWinStreak_LadderViewItem* item = LadderView->GetItem(rung); item && item->HasBox() && item->Box)
            item->Box->transform()->set_localScale(engine::Vector3::Zero());
}

void UIWinStreak::OnOpenAnimationEnd() {
    UIAnimationRoot::OnOpenAnimationEnd();
    if (TitleAni) TitleAni->SetAnimation(0, "animation", false);
    BoxAnimation();
    // A window already closing must not start the routine, which would outlive the Stop in
    // OnClose.
    if (isOpenBox && !closing_) opening_ = engine::StartTask(this, OpenBox());
}

void UIWinStreak::BoxAnimation() {
    if (!LadderView) return;
    const int arrow = LadderView->ArrowId;
    // The range needs no clamping, as GetItem returns null for rungs below or above the ladder.
    for (int rung = arrow - kPopBelow; rung <= arrow + kPopAbove; ++rung)
        if (UIWinStreak_LadderViewItem* item = LadderView->GetItem(rung); item && item->HasBox() && item->Box) {
            engine::Transform* box = item->Box->transform();
            box->set_localScale(engine::Vector3::Zero());
            engine::DOScale(box, 1.0f, kBoxPopSeconds).SetEase(BoxCurve);
        }
}

engine::Task UIWinStreak::OpenBox() {
    co_await engine::Delay(kOpenWaitSeconds);
    UIWinStreak_LadderView* ladder = LadderView.get();
    if (!ladder || !node_) co_return;
    // Rows bound during the scroll would otherwise snap the arrow to its final place while its
    // tween is running.
    ladder->isUpdateArrow = false;
    if (UIWinStreak_LadderViewItem* item = ladder->GetItem(boxRung_)) item->ChangeToComplete(kCompleteSeconds);
    ladder->ArrowId = boxRung_ + 1;
    if (ladder->ArrowRoot)
        if (auto* arrow = dynamic_cast<engine::RectTransform*>(ladder->ArrowRoot->transform()))
            TransformExtensionMethods::DOAnchoredMove(arrow, ladder->ArrowPlace(ladder->ArrowId - 1), kArrowSeconds);
    // The rung change, the arrow's climb and the scroll all take 0.5 seconds and run side by side;
    // only the scroll is awaited.
    co_await ladder->MoveTo(boxRung_ + 1, kScrollSeconds);
    ladder->isUpdateArrow = true;
    // The handle is emptied before Close, so that the Stop in OnClose does not hit the routine
    // that is making the call.
    opening_ = {};
    Close();
}

void UIWinStreak::OnClose() {
    // A close during the opening ends it here: the routine would otherwise close again.
    if (closing_) return;
    closing_ = true;
    opening_.Stop();
    // A routine stopped halfway may have left the arrow updates switched off.
    if (LadderView) LadderView->isUpdateArrow = true;
    UIAnimationRoot::OnClose();
}

void UIWinStreak::OnCloseAnimationEnd() {
    UIAnimationRoot::OnCloseAnimationEnd();
    // Sent after the closing animation, also when the player closed the window early, so the
    // reward is still shown.
    if (isOpenBox) PellNotifyMsgHelper::Send_OnUICmd_Int("ShowBoxReward", boxRung_);
}

}  // namespace game
