// game/ui/UIAdButton.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/framework/NotifyEvent.h"
#include "game/ui/VxTextNumber.h"

namespace game {

class SettingNode_PlayerSetting;

/// The badge of a rewarded-video button: the video icon, or a ticket with the ticket count
/// (or the unlimited sign) when a ticket will stand in for the ad. A click that spends a
/// ticket floats a "-1" up from the count. Follows Msg_OnTicketUICmd.
class UIAdButton : public engine::Component {
    GP_OBJECT(UIAdButton, engine::Component)

public:
    engine::Ref<engine::Graphic> ico_ad;
    engine::Ref<engine::Graphic> ico_ticket;
    engine::Ref<VxTextNumber> ticket_count;
    engine::Ref<engine::Graphic> ticket_count_bg;
    engine::Ref<engine::Graphic> ico_unlimit;
    bool isShowTicket = false;  ///< no behaviour
    SettingNode_PlayerSetting* SNPS = nullptr;
    bool isListenButton = true;  ///< Hook the click of the button on the same object.

    static constexpr const char* kLabelFlyPath = "UIEffect/UILabelFly";

    /// True while a ticket (or the unlimited sign) is shown instead of the video icon.
    bool isTicketShow() const;
    /// Shows the badge of the current tickets (alphas only; every graphic stays active).
    void Refresh();
    void OnClick();
    /// The "-1" label fly from the ticket count, at its scale and font size.
    void PlayEffect();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnTicketCmd(NotifyEvent& e);
    bool subscribed_ = false;
};

}  // namespace game
