/*
 * Shows the player's tickets as a number, or a sign in its place while tickets are unlimited.
 * Start-up fetches the player settings, shows the live count if `autoInit` is set, and then
 * subscribes. Formatting reads the unlimited flag afresh each time and switches the two graphics
 * by alpha alone; only the limited case goes on to the base class.
 */
#include "game/ui/TicketBar.h"

#include "game/data/GameDataAccess.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

GP_REGISTER(TicketBar, "TicketBar", "TicketBar") {
    t.Field("Nolimit", &TicketBar::Nolimit);
}

void TicketBar::OnInit() {
    _Setting = GameDataAccess::Player();
    if (autoInit) SetNumber(LiveValue());
    Subscribe();
}

int TicketBar::LiveValue() const { return GameDefine::PlayerTicket; }

void TicketBar::Format() {
    // Looked up again while still null, so a format that runs without the settings shows the plain
    // count.
    if (!_Setting) _Setting = GameDataAccess::Player();
    const bool unlimited = _Setting && _Setting->isTicketUnlimit;
    if (unlimited) {
        if (money) UICommpentExtensionMethodes::SetAlpha(money.get(), 0);
        if (Nolimit) UICommpentExtensionMethodes::SetAlpha(Nolimit.get(), 1);
        return;
    }
    // Both alphas are set in either branch, so a change of the flag in either direction leaves
    // just one of the two visible.
    if (Nolimit) UICommpentExtensionMethodes::SetAlpha(Nolimit.get(), 0);
    if (money) UICommpentExtensionMethodes::SetAlpha(money.get(), 1);
    CurrencyBar::Format();
}

}  // namespace game
