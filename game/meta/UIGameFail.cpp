/*
 * Shows why a level was lost and sells a continuation where one exists. OnOpen derives the price
 * from the reason and the fail count, and the two buttons record the choice in isDo and close.
 * What follows happens in OnCloseAnimationEnd: extra moves or seconds, the retry prompt, or the
 * end of the level. The reason and cost_ therefore have to stay unchanged while the window is
 * open.
 */
#include "game/meta/UIGameFail.h"

#include <span>

#include "engine/ui/Text.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/data/Shop.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/foundation/SystemExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/StringDefine.h"
#include "game/meta/UIShop_GiftViewItem.h"
#include "game/ui/UIStatusImage.h"
#include "game/ui/VxTextNumber.h"

namespace game {

GP_REGISTER(UIGameFail, "UIGameFail", "UIGameFail") {
    t.Field("levelText", &UIGameFail::levelText)
        .Field("title", &UIGameFail::title)
        .Field("ResonIco", &UIGameFail::ResonIco)
        .Field("KeepPlayingCost", &UIGameFail::KeepPlayingCost)
        .Field("GiftItem", &UIGameFail::GiftItem)
        .Field("WinStreak", &UIGameFail::WinStreak)
        .Method("OnKeepPlaying", &UIGameFail::OnKeepPlaying)
        .Method("OnReplay", &UIGameFail::OnReplay);
}

namespace {
const data::GameConfig* Config() { return data::DataTables::GetInstance()->Get<data::GameConfig>(); }
}  // namespace

// A reason accepted here also needs its own branch in OnCloseAnimationEnd, or the player would pay
// and receive nothing. No reason at all gives false.
bool UIGameFail::CanKeepPlaying(const std::optional<std::string>& reason) {
    return reason && (*reason == StringDefine::GameOver_MoveOut || *reason == StringDefine::GameOver_TimeOut);
}

// The empty table is ruled out first, as there is no end to clamp to. With three prices, fail
// count 1 takes the second, and 5 takes the third.
std::optional<int> UIGameFail::KeepPlayingPrice(int failTimes) {
    const data::GameConfig* config = Config();
    if (!config || config->keep_playing_cost.empty()) return std::nullopt;
    return SystemExtensionMethods::SafeGet(std::span<const int>(config->keep_playing_cost), failTimes);
}

void UIGameFail::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    const auto* text = std::any_cast<std::string>(&_data);
    reason = text ? std::optional<std::string>(*text) : std::nullopt;

    // A reason without a continuation (a bomb) gets no offer: paying would give nothing.
    const CacheGroup* cache = CacheManager::Default();
    // Worked out anew on every opening, so a price from an earlier loss can't linger. A missing
    // cache counts as zero fails and gives the first price.
    cost_ = CanKeepPlaying(reason) ? KeepPlayingPrice(cache ? cache->GetInt("FailTimes", 0) : 0) : std::nullopt;
    if (!cost_ && CanKeepPlaying(reason)) VxDebug::Error("UIGameFail: keep_playing_cost holds no price; no offer is made");
    if (VxTextNumber* price = KeepPlayingCost.get()) {
        if (cost_) price->set_number(*cost_);
        // Acts on the label's root rather than the label, so the button disappears along with its
        // price.
        BehaviourExtensionMethods::SetRootActiveSelfEco(price, cost_.has_value());
    }

    const bool streak = SettingNode_WinStreak::IsRunning();
    if (WinStreak) BehaviourExtensionMethods::SetActiveSelfEco(WinStreak.get(), streak);
    // The streak text takes the place of the reason in the title, and the icon is made
    // transparent. The reason itself is kept, since the close still needs it.
    if (streak) {
        if (title) title->set_text(kStreakTitle);
        if (ResonIco) UICommpentExtensionMethodes::SetAlpha(ResonIco.get(), 0);
    } else {
        // Undoes the transparency that an opening during a streak may have left.
        if (ResonIco) UICommpentExtensionMethodes::SetAlpha(ResonIco.get(), 1);
        // An empty optional equals neither text, so a window opened without a reason passes both
        // branches.
        if (reason == StringDefine::GameOver_MoveOut) {
            if (title) title->set_text(kMoveOutTitle);
            if (ResonIco) ResonIco->SetStatus(0);
        } else if (reason == StringDefine::GameOver_TimeOut) {
            if (title) title->set_text(kTimeOutTitle);
            if (ResonIco) ResonIco->SetStatus(1);
        }
    }

    if (UIShop_GiftViewItem* gift = GiftItem.get()) {
        if (const data::Shop* shop = data::DataTables::GetInstance()->Get<data::Shop>())
            gift->UpdateInfoFromGiftId(*shop, kFailGiftId);
        else
            VxDebug::Error("UIGameFail: no shop table; the gift row stays empty");
    }
}

void UIGameFail::OnOpenAnimationEnd() {
    // The transition has lifted the touch cover already; the base would only do it again.
    if (SoundHelper* sound = SoundHelper::I.get()) sound->PlaySound(SoundPack::ui_lose);
    BehaviourExtensionMethods::DelayToDo(this, kShowCloseDelay, [this] { ShowClose(); });
}

void UIGameFail::OnKeepPlaying() {
    // Without a price there is nothing to sell, so the press is dropped even if the button is
    // reached.
    if (!open_ || !cost_) return;
    // Charges the number on the label, which OnOpen set from cost_; cost_ itself serves when there
    // is no label. When the payment fails the window stays open under the shop, so the player can
    // press again after buying coins.
    if (!GameHelper::UseMoney(KeepPlayingCost ? KeepPlayingCost->number() : *cost_, false)) {
        if (UIManager* ui = UIManager::instance.get()) ui->OpenUI(std::string("UIShop"), {}, true);
        return;
    }
    // Reached only after the payment went through; OnCloseAnimationEnd hands out what was bought.
    isDo = true;
    Close();
}

void UIGameFail::OnReplay() {
    if (!open_) return;
    isDo = false;
    Close();
}

void UIGameFail::OnCloseAnimationEnd() {
    UIAnimationRoot::OnCloseAnimationEnd();
    if (!isDo) {
        // Energy is only checked here, not spent.
        if (GameHelper::CanUsePower()) {
            if (UIManager* ui = UIManager::instance.get()) ui->OpenUI(std::string("UIRetryTip"), {}, true);
        } else {
            // No energy for another try: the level ends here, and with it the streak, as the
            // retry prompt would have ended it.
            PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_WinStreakOver);
            PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Reset);
        }
        return;
    }
    const data::GameConfig* config = Config();
    // OnKeepPlaying needs a price, and a price exists for just these two reasons, so one branch
    // matches a paid continuation. Without the config table the message carries 0.
    if (reason == StringDefine::GameOver_MoveOut)
        PellNotifyMsgHelper::Send_GameCmd_Int(StringDefine::GameCmd_MovesAdd, config ? config->keep_playing_step_add : 0);
    else if (reason == StringDefine::GameOver_TimeOut)
        PellNotifyMsgHelper::Send_GameCmd_Int(StringDefine::GameCmd_TimeAdd, config ? config->keep_playing_time_add : 0);
}

}  // namespace game
