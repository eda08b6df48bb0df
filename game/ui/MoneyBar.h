// game/ui/MoneyBar.h
#pragma once
#include "game/data/CurrencyBarSenders.h"
#include "game/ui/CurrencyBar.h"

namespace game {

/// The coin counter of the lobby and the pop-ups. Driven on Msg_OnMoneyUICmd by its
/// senders (MoneyBar::Refresh, Set, Add, FlyMoney); "FlyMoney" starts the pooled coin
/// burst, which flies to the icon and refreshes the bar with a count when it lands.
class MoneyBar : public CurrencyBar, public MoneyBarSender {
    GP_OBJECT(MoneyBar, CurrencyBar)

public:
    static constexpr const char* kCoinFlyPath = "UIEffect/UICoinFly";
    static constexpr float kCountTime = 0.5f;

    void OnInit() override;

protected:
    int LiveValue() const override;
    NotifyType Channel() const override { return NotifyType::Msg_OnMoneyUICmd; }
    void OnCmd(NotifyEvent& e) override;
    bool RestartsPulse() const override { return false; }

private:
    void FlyCoins(const engine::Vector3& from, int amount);
};

}  // namespace game
