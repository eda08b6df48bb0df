// game/meta/UI_WinStreak_Reward.cpp
#include "game/meta/UI_WinStreak_Reward.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UI_WinStreak_Reward, "UI_WinStreak_Reward", "UI_WinStreak_Reward") {
    t.Field("BoxAni", &UI_WinStreak_Reward::BoxAni);
    t.Field("PropRoot", &UI_WinStreak_Reward::PropRoot);
    t.Field("BtnText", &UI_WinStreak_Reward::BtnText);
    t.Field("Animation", &UI_WinStreak_Reward::Animation);
    t.Field("FadeInTime", &UI_WinStreak_Reward::FadeInTime);
    t.Field("BoxWaitTime", &UI_WinStreak_Reward::BoxWaitTime);
    t.Field("PropMoveTime", &UI_WinStreak_Reward::PropMoveTime);
    t.Field("PropMoveEase", &UI_WinStreak_Reward::PropMoveEase);
    t.Field("BtnTextTime", &UI_WinStreak_Reward::BtnTextTime);
    t.Method("Close", &UI_WinStreak_Reward::Close);
}

void UI_WinStreak_Reward::Start() {
    PropItemInfos.clear();
    // The true argument includes inactive children, so slots that are hidden at this moment are
    // found as well.
    for (UIPropItemInfo* slot : gameObject()->GetComponentsInChildren<UIPropItemInfo>(true)) PropItemInfos.emplace_back(slot);
    if (!listening_) {
        NotifacitionManager::AddObserver(NotifyType::Msg_OnUICmd, {this, &UI_WinStreak_Reward::OnUICmd});
        listening_ = true;
    }
    if (BoxAni) BoxAni->gameObject()->SetActive(false);
    // The panel hides itself but stays registered as an observer, which is how a later kCmd
    // reaches Show and brings it back.
    gameObject()->SetActive(false);
}

void UI_WinStreak_Reward::OnDestroy() {
    if (listening_) NotifacitionManager::RemoveObserver(NotifyType::Msg_OnUICmd, {this, &UI_WinStreak_Reward::OnUICmd});
    listening_ = false;
}

void UI_WinStreak_Reward::OnUICmd(NotifyEvent& e) {
    if (e.Cmd == kCmd) Show(e.ParamsInt);
}

void UI_WinStreak_Reward::SetInfo(const data::WinStreak& row) {
    if (row.prop_id.size() > PropItemInfos.size())
        VxDebug::Warnning("UI_WinStreak_Reward: a box of " + std::to_string(row.prop_id.size()) + " items for " +
                          std::to_string(PropItemInfos.size()) + " slots; the rest are not shown");
    for (size_t j = 0; j < PropItemInfos.size(); ++j) {
        UIPropItemInfo* slot = PropItemInfos[j].get();
        if (!slot) continue;
        // A slot needs both an id and a count: three ids, two counts and five slots show the first
        // two slots and hide the other three.
        const bool shown = j < row.prop_id.size() && j < row.prop_count.size();
        slot->gameObject()->SetActive(shown);
        if (shown) slot->SetPropInfo(row.prop_id[j], row.prop_count[j]);
    }
    if (BoxAni) {
        // An empty skin name leaves the current skin in place. The setup pose is applied after the
        // skin, clearing whatever pose the last opening ended in.
        if (!row.skin.empty() && !BoxAni->SetSkin(row.skin))
            VxDebug::Warnning("UI_WinStreak_Reward: the box animation has no skin \"" + row.skin + "\"");
        BoxAni->SetToSetupPose();
    }
}

void UI_WinStreak_Reward::Show(int rung) {
    const auto* node = GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_WinStreak>() : nullptr;
    // The empty ladder has to be ruled out first: the clamp below would otherwise get an upper
    // bound of -1 under a lower bound of 0, which std::clamp does not allow.
    if (!node || node->Steps().empty()) return;
    const auto& steps = node->Steps();
    // On a ladder of ten steps, rung 12 becomes 9 and rung -1 becomes 0.
    const data::WinStreak& row = steps[static_cast<size_t>(std::clamp(rung, 0, static_cast<int>(steps.size()) - 1))];
    // Ends an opening that is still running. Two of them would move the same objects, and the
    // older one could set CanTouch before the newer had finished.
    routine_.Stop();
    CanTouch = false;
    gameObject()->SetActive(true);
    SetInfo(row);
    routine_ = engine::StartTask(this, Opening());
}

engine::Tween UI_WinStreak_Reward::FadeTo(float alpha, float seconds) {
    // The lambdas hold a Ref to the group instead of the panel, and check it on each call in case
    // the group is gone. The fade starts from the group's current alpha.
    engine::Ref<engine::CanvasGroup> group = Animation;
    return engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                              [group](float a) {
                                  if (group) group->set_alpha(a);
                              },
                              alpha, seconds)
        .SetTarget(Animation.get());
}

engine::Task UI_WinStreak_Reward::Opening() {
    if (BtnText) UICommpentExtensionMethodes::SetAlpha(BtnText.get(), 0);
    engine::Vector3 home;
    if (PropRoot) {
        // Read before the root is moved onto the box; the move below brings it back to this point.
        home = PropRoot->position();
        PropRoot->set_localScale(engine::Vector3::Zero());
    }
    if (Animation) {
        Animation->set_alpha(0);
        co_await FadeTo(1, FadeInTime);
    }
    if (BoxAni) {
        BoxAni->gameObject()->SetActive(true);
        BoxAni->SetAnimation(0, "OpenAnim", false);
    }
    // Counted from the start of the box animation, so the items leave while or after it plays,
    // depending on BoxWaitTime.
    co_await engine::Delay(BoxWaitTime);
    if (PropRoot) {
        if (BoxAni) PropRoot->set_position(BoxAni->transform()->position());
        // Not awaited, so the items grow while they fly; both tweens last PropMoveTime, and
        // waiting for the move covers the two.
        engine::DOScale(PropRoot.get(), 1.0f, PropMoveTime).SetEase(PropMoveEase);
        co_await engine::DOMove(PropRoot.get(), home, PropMoveTime).SetEase(PropMoveEase);
    }
    co_await engine::Delay(kSettleSeconds);
    if (BoxAni) BoxAni->gameObject()->SetActive(false);
    if (BtnText) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(BtnText->transform())) {
            const engine::Vector2 at = rt->anchoredPosition();
            // Starts the label kTextDrop lower and slides it back while it fades in: a label at y
            // = -300 begins at -400 and ends at -300.
            rt->set_anchoredPosition({at.x, at.y - kTextDrop});
            TransformExtensionMethods::DOAnchoredMove(rt, at, BtnTextTime);
        }
        co_await UICommpentExtensionMethodes::FadeTo(BtnText.get(), 1, BtnTextTime);
    }
    // Last step, so taps are ignored through the whole opening. With the default times that is 0.5
    // + 0.42 + 0.5 + 0.3 + 0.35 = 2.07 seconds.
    CanTouch = true;
}

void UI_WinStreak_Reward::Close() {
    if (!CanTouch) return;
    // Cleared before the fade, so a second tap does not start another one.
    CanTouch = false;
    engine::Ref<UI_WinStreak_Reward> self(this);
    // The object stays active until the fade has ended; without a CanvasGroup it is hidden at
    // once. The Ref lets the callback do nothing if the panel is gone by then.
    auto hide = [self] {
        if (self) self->gameObject()->SetActive(false);
    };
    if (!Animation) {
        hide();
        return;
    }
    FadeTo(0, kFadeOutSeconds).OnComplete(hide);
}

}  // namespace game
