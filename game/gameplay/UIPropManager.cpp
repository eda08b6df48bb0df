/*
 * Runs the prop area of the HUD from commands on the game and UI channels. UsingProp either sends
 * extra time at once or arms a prop, whose id stays in SelectPropItemID while the tip is open;
 * closing the tip refunds that prop and posts CancelProp. UI commands refresh the buttons, fly an
 * icon to one of them, or open the description bubbles, which a touch or a timer closes. The
 * subscriptions and the touch handler have flags, so OnDestroy removes just what was added.
 */
#include "game/gameplay/UIPropManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/VxTouchHelper.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIEffectManager.h"
#include "game/data/LevelSetting.h"
#include "game/gameplay/GameManager.h"
#include "game/ui/UISpriteSingle.h"

namespace game {

GP_REGISTER(UIPropManager, "UIPropManager", "UIPropManager") {
    t.Field("UIPropButtons", &UIPropManager::UIPropButtons)
        .Field("PropTipDesc", &UIPropManager::PropTipDesc)
        .Field("TipAni", &UIPropManager::TipAni)
        .Field("TipIco", &UIPropManager::TipIco)
        .Field("TipText", &UIPropManager::TipText)
        .Field("PropReward", &UIPropManager::PropReward);
    t.Method("OnBtnClose", &UIPropManager::OnBtnClose);
}

namespace {

const data::GameConfig* Config() { return data::DataTables::GetInstance()->Get<data::GameConfig>(); }

}  // namespace

void UIPropManager::Awake() {
    NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &UIPropManager::OnGameCmd});
    NotifacitionManager::AddObserver(NotifyType::Msg_OnUICmd, {this, &UIPropManager::OnUICmd});
    subscribed_ = true;
    for (const auto& bubble : PropTipDesc)
        if (bubble) bubble->set_localScale(engine::Vector3::Zero());
    // The tip waits hidden until a prop is armed.
    if (TipAni) TipAni->SetInterpolation(0);
}

void UIPropManager::OnDestroy() {
    if (subscribed_) {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &UIPropManager::OnGameCmd});
        NotifacitionManager::RemoveObserver(NotifyType::Msg_OnUICmd, {this, &UIPropManager::OnUICmd});
    }
    subscribed_ = false;
    // The bubbles may still be open here, with the touch handler attached; it must go before this
    // object does.
    if (touchHooked_)
        if (auto* touch = VxTouchHelper::I.get())
            touch->OnTouchDown.Remove(VxTouchHelperTouchDown(this, &UIPropManager::OnTouchDown));
    touchHooked_ = false;
}

UIPropButton* UIPropManager::GetButton(int id) const {
    if (UIPropButtons.size() > 1 && UIPropButtons[1] && static_cast<int>(UIPropButtons[1]->ItemID) == id)
        return UIPropButtons[1].get();
    return UIPropButtons.empty() ? nullptr : UIPropButtons[0].get();
}

void UIPropManager::SetTipIco(int id) {
    if ((id == kUav || id == kTimeProp) && TipIco) TipIco->SetStatus(id == kTimeProp ? 0 : 1);
}

void UIPropManager::SetTipText(int id) {
    if (!TipText) return;
    if (id == kTimeProp) TipText->set_text("Move a ball without collision!");
    if (id == kUav) TipText->set_text("Tap any ball to remove!");
}

void UIPropManager::OnGameCmd(NotifyEvent& e) {
    if (e.Cmd == "UsingProp") {
        // The time prop takes effect at once: it opens no tip and leaves SelectPropItemID alone,
        // so the close button has nothing of it to refund.
        if (e.ParamsInt == kTimeProp) {
            PropTimeFly();
            return;
        }
        SelectPropItemID = e.ParamsInt;
        SetTipIco(e.ParamsInt);
        SetTipText(e.ParamsInt);
        // Opens only from the fully closed state; arming another prop while the tip is up changes
        // its icon and text without restarting the animation.
        if (TipAni && TipAni->Interpolation() <= 0) TipTweener = TipAni->AnimationTo(1, kTipTime);
    } else if (e.Cmd == "UpdateProp") {
        for (const auto& ref : UIPropButtons)
            if (UIPropButton* button = ref.get(); button && static_cast<int>(button->ItemID) == e.ParamsInt) {
                // The count is read again before the pulse, so the button grows with its new
                // number.
                button->Refresh();
                TransformExtensionMethods::DOScaleSin(button->transform(), engine::Vector3::One() * kPulseScale,
                                                      kTipTime);
            }
    } else if (e.Cmd == "PopUpPropReward") {
        if (UIPropButtons.empty() || !PropReward) return;
        // The result is used as an index, so the upper bound has to be exclusive: two buttons give
        // 0 or 1.
        const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(UIPropButtons.size())));
        if (UIPropButton* button = UIPropButtons[pick].get())
            PropReward->Show(static_cast<int>(button->ItemID), e.ParamsFloat, button->transform()->position());
    }
}

void UIPropManager::OnUICmd(NotifyEvent& e) {
    if (e.Cmd == "UICmd_GameUI_Show_Over") {
        const data::GameConfig* config = Config();
        const LevelSetting* levels = LevelSetting::GetInstance();
        // The descriptions open when the level after the last one is the configured level: with
        // show_all_button_level at 5, the last id must be 4.
        if (config && levels && levels->type == LevelType::Normal &&
            levels->GetLevelLastId(LevelType::Normal) + 1 == config->show_all_button_level) {
            ShowPropDesc();
            // The hold can outlast the HUD, so the delayed call checks a Ref instead of using
            // this.
            engine::Ref<UIPropManager> self(this);
            descHide_ = engine::StartTask(this, BehaviourExtensionMethods::DelayToCall(
                                                    kDescHold,
                                                    [self] {
                                                        if (UIPropManager* m = self.get()) m->HidePropDesc();
                                                    },
                                                    true));
        }
    } else if (e.Cmd == "RefreshProp") {
        Refresh();
    } else if (e.Cmd == "RefreshProp_SpriteFly") {
        const int id = e.ParamsInt;
        // Only the second button is matched by item; another id falls back to index 0, which the
        // next check rejects if there is no such button.
        const size_t index = UIPropButtons.size() > 1 && UIPropButtons[1] && static_cast<int>(UIPropButtons[1]->ItemID) == id ? 1 : 0;
        if (index >= UIPropButtons.size() || !UIPropButtons[index]) return;
        engine::Ref<UIPropButton> target = UIPropButtons[index];
        const engine::Object* from = e.Sender.object();
        // The sender must be a Transform, since its position is where the flight starts; without
        // one nothing flies.
        const auto* fromTransform = dynamic_cast<const engine::Transform*>(from);
        UIEffectManager* effects = UIEffectManager::I.get();
        if (!effects || !fromTransform) return;
        auto* fly = effects->ShowEffect<UISpriteSingle>(kSpriteSinglePath, fromTransform->position());
        if (!fly) return;
        if (engine::Image* img = fly->img.get()) {
            auto sprite = GameHelper::GetPropItemIcon(static_cast<PropItemID>(id), 0);
            img->set_sprite(sprite);
            if (sprite && sprite->rect().width > 0 && sprite->rect().height > 0) {
                // The smaller ratio fits the icon inside a square of kFlyIconSize and keeps its
                // proportions: a 240 by 160 sprite gets k = min(0.5, 0.75) = 0.5 and becomes 120
                // by 80. The size check above prevents a division by zero.
                const float k = std::min(kFlyIconSize / sprite->rect().width, kFlyIconSize / sprite->rect().height);
                img->rectTransform()->set_sizeDelta({sprite->rect().width * k, sprite->rect().height * k});
            }
        }
        // The button's count is refreshed by the landing callback, not at take-off, and the Ref
        // covers a button destroyed during the flight.
        UISpriteSingle::Fly(fly, target->transform()->position(), [target] {
            if (UIPropButton* b = target.get()) b->Refresh();
        });
    }
}

void UIPropManager::PropTimeFly() {
    const data::GameConfig* config = Config();
    UIPropButton* button = GetButton(kTimeProp);
    // Without the config table the command still goes out, with 0 seconds.
    PellNotifyMsgHelper::Send_GameCmd_Int("TimeAdd", config ? config->prop_timer_add : 0, button);
}

void UIPropManager::OnBtnClose() {
    // The refund comes first: Refresh then shows the returned prop, and HideTip resets the id that
    // the refund needs. An id of -1 means nothing is armed and nothing is refunded.
    if (SelectPropItemID >= 0)
        if (SettingNode_PlayerSetting* player = GlobalSetting::PlayerSetting)
            player->AddProp(static_cast<PropItemID>(SelectPropItemID), 1);
    Refresh();
    HideTip();
    PellNotifyMsgHelper::Send_GameCmd("CancelProp");
}

void UIPropManager::HideTip() {
    SelectPropItemID = -1;
    // An opening tween still running would work against the closing one, so it is killed first.
    if (TipTweener) TipTweener.Kill();
    TipTweener = {};
    if (TipAni) TipAni->AnimationTo(0, kTipTime);
}

void UIPropManager::RefreshUsable() {
    // A level on moves never runs its countdown: seconds would be spent for nothing.
    const GameManager* board = board_.get();
    // With no board set the level counts as timed, so the time prop stays usable.
    const bool timed = !board || board->MoveCost == 0;
    for (const auto& ref : UIPropButtons)
        if (UIPropButton* b = ref.get(); b && static_cast<int>(b->ItemID) == kTimeProp) b->usable = timed;
}

void UIPropManager::Refresh() {
    // Sets the flags before the loop, because each button's Refresh turns its flag into the grey
    // tint.
    RefreshUsable();
    for (const auto& ref : UIPropButtons)
        if (UIPropButton* b = ref.get()) b->Refresh();
}

void UIPropManager::ShowPropDesc() {
    // Two flags with different lives: IsShowPropDesc stays true, so the bubbles open at most once
    // for this component, while descShown_ is true only until they are hidden.
    if (IsShowPropDesc) return;
    IsShowPropDesc = true;
    descShown_ = true;
    // Bubbles and buttons pair up by index, up to the end of the shorter list.
    for (size_t i = 0; i < PropTipDesc.size() && i < UIPropButtons.size(); ++i) {
        engine::RectTransform* bubble = PropTipDesc[i].get();
        if (!bubble || !UIPropButtons[i]) continue;
        bubble->set_position(UIPropButtons[i]->transform()->position());
        bubble->set_localScale(engine::Vector3::Zero());
        engine::DOScale(bubble, 1.0f, kDescTime);
    }
    if (auto* touch = VxTouchHelper::I.get()) {
        touch->OnTouchDown.Add(VxTouchHelperTouchDown(this, &UIPropManager::OnTouchDown));
        touchHooked_ = true;
    }
}

void UIPropManager::OnTouchDown(engine::Vector3 /*screen*/) {
    HidePropDesc();
}

void UIPropManager::HidePropDesc() {
    // A touch and the timer both end here; whichever comes first clears the flag, and the other
    // finds nothing to do.
    if (!descShown_) return;
    descShown_ = false;
    // After a touch the timer may still be pending, so it is stopped.
    descHide_.Stop();
    for (const auto& ref : PropTipDesc)
        if (engine::RectTransform* bubble = ref.get()) engine::DOScale(bubble, 0.0f, kDescTime);
    if (touchHooked_)
        if (auto* touch = VxTouchHelper::I.get())
            touch->OnTouchDown.Remove(VxTouchHelperTouchDown(this, &UIPropManager::OnTouchDown));
    touchHooked_ = false;
}

}  // namespace game
