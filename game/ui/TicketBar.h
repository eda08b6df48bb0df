// game/ui/TicketBar.h
#pragma once
#include "game/data/CurrencyBarSenders.h"
#include "game/ui/CurrencyBar.h"

namespace game {

class SettingNode_PlayerSetting;

/// The video-ticket counter: the count, or the `Nolimit` sign in its place while tickets
/// are unlimited. Driven on Msg_OnTicketUICmd.
class TicketBar : public CurrencyBar, public TicketBarSender {
    GP_OBJECT(TicketBar, CurrencyBar)

public:
    engine::Ref<engine::Image> Nolimit;

    void OnInit() override;
    void Format() override;

protected:
    int LiveValue() const override;
    NotifyType Channel() const override { return NotifyType::Msg_OnTicketUICmd; }

private:
    SettingNode_PlayerSetting* _Setting = nullptr;
};

}  // namespace game
