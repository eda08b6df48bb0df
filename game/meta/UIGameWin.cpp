/*
 * Presents the coins and hammers of a won level and offers a video for more coins. OnOpen reads
 * the amounts from the cache and decides whether coins will fly. Both buttons end in Close:
 * OnClose notes the starting point and posts the reset, and OnCloseAnimationEnd launches the
 * flight. destMoney carries the amount between these steps, the level's reward at first and the
 * video's extra after a watched video.
 */
#include "game/meta/UIGameWin.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Saturating.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/data/DataTables.h"
#include "game/data/GameHelper.h"
#include "game/data/Guide.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/UITostaManager.h"
#include "game/gameplay/StringDefine.h"
#include "game/meta/UIMoneyMuti.h"
#include "game/services/PellAdHelper.h"
#include "game/ui/VxTextNumber.h"

namespace game {

GP_REGISTER(UIGameWin, "UIGameWin", "UIGameWin") {
    t.Field("MoneyMuti", &UIGameWin::MoneyMuti)
        .Field("Money", &UIGameWin::Money)
        .Field("WinStreakAni", &UIGameWin::WinStreakAni)
        .Field("BuildNubmer", &UIGameWin::BuildNubmer)
        .Method("OnMutiReward", &UIGameWin::OnMutiReward)
        .Method("OnNormal", &UIGameWin::OnNormal);
}

namespace {

// A missing table gives length 0, which no level id from 0 up falls below, so the tutorial
// handling stays off.
int GuideLen() {
    const data::Guide* guide = data::DataTables::GetInstance()->Get<data::Guide>();
    return guide ? guide->GuideLen : 0;
}

int CachedInt(std::string_view key) {
    CacheGroup* cache = CacheManager::Default();
    return cache ? cache->GetInt(key, 0) : 0;
}

}  // namespace

// Fractions of the multiplier are dropped: base 40 at 2.5 leaves 1.5, cut to 1, so 40 extra; at 3
// it is 80. A multiplier from 1 up to just under 2 pays nothing extra. The product stops at the
// int limits instead of wrapping.
int UIGameWin::VideoExtra(int baseMoney, float muti) {
    const float steps = std::trunc(muti - 1);
    return engine::SaturatingMul(baseMoney, static_cast<int>(steps));
}

void UIGameWin::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    const int reward = CachedInt("LevelReward");
    if (VxTextNumber* money = Money.get()) money->set_number(reward);
    if (UIMoneyMuti* meter = MoneyMuti.get()) meter->BaseMoney = reward;
    destMoney = reward;
    if (VxTextNumber* hammers = BuildNubmer.get()) hammers->set_number(CachedInt("LevelHammer"));

    const LevelSetting* levels = LevelSetting::GetInstance();
    const int guideLen = GuideLen();
    if (levels->GetLevelLastId(LevelType::Normal) < guideLen) {
        if (BuildNubmer) BehaviourExtensionMethods::SetRootActiveSelfEco(BuildNubmer.get(), false);
        if (MoneyMuti) BehaviourExtensionMethods::SetActiveSelfEco(MoneyMuti->gameObject(), false);
    }
    isFlyCoin = levels->GetLevelId(LevelType::Normal) >= guideLen;
}

void UIGameWin::OnOpenAnimationEnd() {
    UIAnimationRoot::OnOpenAnimationEnd();
    if (WinStreakAni && SettingNode_WinStreak::IsRunning())
        BehaviourExtensionMethods::SetActiveSelfEco(WinStreakAni.get(), true);
    if (SoundHelper* sound = SoundHelper::I.get()) sound->PlaySound(SoundPack::ui_win);
}

void UIGameWin::OnMutiReward() {
    if (!open_) return;  // closing: its buttons no longer answer
    // Checked before the meter is stopped, so it keeps moving when no video is ready.
    if (!PellAdHelper::IsRewardVideo()) {
        if (UITostaManager* toast = UITostaManager::instance.get()) toast->ShowToast(kAdsLoading);
        return;
    }
    UIMoneyMuti* meter = MoneyMuti.get();
    if (meter) meter->Stop();
    // The meter stands still from here, so the amount is the one shown when the video began.
    const int extra = meter ? VideoExtra(meter->BaseMoney, meter->Muti()) : 0;
    // The video may outlast the window, so the callback asks this reference whether the window
    // still exists before touching it.
    engine::Ref<UIGameWin> self(this);
    PellAdHelper::ShowRewardVideo(
        [self, extra] {
            // The player watched it: paid even should the window have gone meanwhile.
            GameHelper::AddMoney(extra, true);
            if (UIGameWin* window = self.get()) {
                // Replaces the level's reward, so only the extra coins fly. It must precede Close,
                // which can run OnCloseAnimationEnd at once when there is no transition.
                window->destMoney = extra;
                window->Close();
            }
        },
        kVideoPlace);
}

void UIGameWin::OnNormal() {
    if (!open_) return;
    // Closing first means the level's reset doesn't wait for the ad.
    Close();
    PellAdHelper::ShowInterstitial(nullptr, kInterstitialPlace);
}

// destPos keeps its former value when the label, its parent or the icon is missing.
void UIGameWin::OnClose() {
    // Taken first: a window without a transition ends its close inside the base call.
    if (Money)
        if (engine::Transform* parent = Money->transform()->parent())
            if (engine::Transform* icon = parent->Find("MonyIco")) destPos = icon->position();
    UIAnimationRoot::OnClose();
    PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Reset);
    PellNotifyMsgHelper::Send_GameCmd(StringDefine::UICmd_SetCoinFly);
}

void UIGameWin::OnCloseAnimationEnd() {
    UIAnimationRoot::OnCloseAnimationEnd();
    // Runs after both button paths have settled destMoney and OnClose has taken destPos.
    if (isFlyCoin) MoneyBarSender::FlyMoney(destMoney, destPos);
}

}  // namespace game
