/*
 * Sells energy in two ways, a video for one point or coins for the full cap, and leads both into
 * one closing step. OnAdReward and OnMoney change the energy through GameHelper and then call
 * Granted, which refreshes the energy bar, rewrites the count and closes the window. Energy must
 * be updated before Granted runs, because Granted reads GameDefine::PlayerPower.
 */
#include "game/meta/UIPowerPopUp.h"

#include "engine/core/Reflect.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/foundation/TimeCountdownText.h"
#include "game/framework/UIManager.h"
#include "game/services/PellAdHelper.h"
#include "game/ui/VxTextNumber.h"

namespace game {

GP_REGISTER(UIPowerPopUp, "UIPowerPopUp", "UIPowerPopUp") {
    t.Field("powerCount", &UIPowerPopUp::powerCount);
    t.Field("timer", &UIPowerPopUp::timer);
    t.Method("OnAdReward", &UIPowerPopUp::OnAdReward);
    t.Method("OnMoney", &UIPowerPopUp::OnMoney);
}

void UIPowerPopUp::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    if (VxTextNumber* count = powerCount.get()) count->set_number(GameDefine::PlayerPower);
}

void UIPowerPopUp::OnAdReward() {
    // The window may be gone when the video pays. The point is granted either way; without a
    // window only the energy bar is refreshed.
    engine::Ref<UIPowerPopUp> self(this);
    PellAdHelper::ShowRewardVideo(
        [self] {
            GameHelper::UpdatePower(1, true);
            if (UIPowerPopUp* window = self.get()) window->Granted();
            else EnergyBarSender::Refresh(true);
        },
        kVideoPlace);
}

void UIPowerPopUp::OnMoney() {
    const data::GameConfig* config = GameDataAccess::Config("UIPowerPopUp.OnMoney");
    if (!config) return;
    // Payment comes before the grant, so a refused payment leaves the energy as it was and this
    // window open beneath the shop.
    if (!GameHelper::UseMoney(config->energy_fill_cost, true)) {
        if (auto* ui = UIManager::instance.get()) ui->OpenUI(std::string("UIShop"), {}, true);
        return;
    }
    GameHelper::UpdatePower(GameDefine::MaxPower(), true);
    Granted();
}

void UIPowerPopUp::Granted() {
    EnergyBarSender::Refresh(true);
    if (VxTextNumber* count = powerCount.get()) count->set_number(GameDefine::PlayerPower);
    Close();
}

}  // namespace game
