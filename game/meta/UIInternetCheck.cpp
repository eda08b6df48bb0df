/*
 * Passes the button's request on to the connectivity check and closes the window when the "Close"
 * command arrives.
 */
#include "game/meta/UIInternetCheck.h"

#include "game/services/InternetCheck.h"

namespace game {

GP_REGISTER(UIInternetCheck, "UIInternetCheck", "UIInternetCheck") {
    t.Method("Check", &UIInternetCheck::Check);
}

void UIInternetCheck::Check() {
    InternetCheck::GetInstance()->Check();
}

void UIInternetCheck::OnUICmd(NotifyEvent& event) {
    if (event.Cmd == "Close") Close();
}

}  // namespace game
