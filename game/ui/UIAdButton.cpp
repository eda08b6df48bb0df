/*
 * Keeps an ad button's badge in step with the player's tickets and plays a small effect when it is
 * clicked in its ticket state. Start draws the badge, then registers for ticket messages and, if
 * asked, for the button's click; each "Refresh" or "Set" message draws it again. The badge state
 * lives in the graphics' alphas: Refresh writes them, and the click handler reads the ad icon's
 * alpha back to decide whether to play the effect.
 */
#include "game/ui/UIAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GameDefine.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIEffectManager.h"
#include "game/ui/UILabelFly.h"

namespace game {

GP_REGISTER(UIAdButton, "UIAdButton", "UIAdButton") {
    t.Field("ico_ad", &UIAdButton::ico_ad)
        .Field("ico_ticket", &UIAdButton::ico_ticket)
        .Field("ticket_count", &UIAdButton::ticket_count)
        .Field("ticket_count_bg", &UIAdButton::ticket_count_bg)
        .Field("ico_unlimit", &UIAdButton::ico_unlimit)
        .Field("isShowTicket", &UIAdButton::isShowTicket)
        .Field("isListenButton", &UIAdButton::isListenButton);
    t.Method("OnClick", &UIAdButton::OnClick);
}

namespace {
// Lets Refresh pass graphics that were left unset; they are simply skipped.
void Alpha(engine::Graphic* g, float a) {
    if (g) UICommpentExtensionMethodes::SetAlpha(g, a);
}
}  // namespace

void UIAdButton::Start() {
    SNPS = GameDataAccess::Player();
    Refresh();
    // The flag keeps the registration single and tells OnDestroy whether there is one to remove.
    if (!subscribed_) {
        NotifacitionManager::AddObserver(NotifyType::Msg_OnTicketUICmd, {this, &UIAdButton::OnTicketCmd});
        subscribed_ = true;
    }
    if (isListenButton)
        if (auto* button = gameObject()->GetComponent<engine::Button>()) {
            // The listener holds a Ref and tests it, so a click that comes after this component is
            // destroyed does nothing.
            engine::Ref<UIAdButton> self(this);
            button->onClick.AddListener([self] {
                if (self) self->OnClick();
            });
        }
}

void UIAdButton::OnDestroy() {
    if (subscribed_) NotifacitionManager::RemoveObserver(NotifyType::Msg_OnTicketUICmd, {this, &UIAdButton::OnTicketCmd});
    subscribed_ = false;
}

void UIAdButton::OnTicketCmd(NotifyEvent& e) {
    if (e.Cmd == "Refresh" || e.Cmd == "Set") Refresh();
}

// Relies on Refresh writing exactly 0 to the ad icon, so the comparison needs no tolerance;
// without an icon the answer is false.
bool UIAdButton::isTicketShow() const { return ico_ad && ico_ad->color().a == 0; }

void UIAdButton::Refresh() {
    if (!SNPS) SNPS = GameDataAccess::Player();
    const int tickets = GameDefine::PlayerTicket;
    if (SNPS && SNPS->isTicketUnlimit) {
        Alpha(ico_ticket.get(), 1);
        Alpha(ico_unlimit.get(), 1);
        Alpha(ticket_count.get(), 0);
        Alpha(ticket_count_bg.get(), 0);
        Alpha(ico_ad.get(), 0);
        return;
    }
    // With 3 tickets the ticket, count and its background get alpha 1 and the ad icon 0; with 0
    // tickets it is the reverse.
    const bool hasTicket = tickets > 0;
    Alpha(ico_ticket.get(), hasTicket ? 1 : 0);
    Alpha(ico_unlimit.get(), 0);
    Alpha(ticket_count.get(), hasTicket ? 1 : 0);
    Alpha(ticket_count_bg.get(), hasTicket ? 1 : 0);
    Alpha(ico_ad.get(), hasTicket ? 0 : 1);
    if (ticket_count) ticket_count->set_number(tickets);
}

void UIAdButton::OnClick() {
    if (ico_ad && ico_ad->color().a == 0) PlayEffect();
}

void UIAdButton::PlayEffect() {
    UIEffectManager* effects = UIEffectManager::I.get();
    VxTextNumber* count = ticket_count.get();
    if (!effects || !count) return;
    UILabelFly* fly = effects->ShowEffect<UILabelFly>(kLabelFlyPath, count->transform()->position());
    if (!fly) return;
    fly->transform()->set_localScale(count->transform()->localScale());
    fly->SetText("-1")->SetFontSize(count->fontSize());
}

}  // namespace game
