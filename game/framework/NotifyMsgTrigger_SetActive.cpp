// game/framework/NotifyMsgTrigger_SetActive.cpp
#include "game/framework/NotifyMsgTrigger_SetActive.h"

#include "engine/core/GameObject.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(NotifyMsgTrigger_SetActive, "NotifyMsgTrigger_SetActive",
            "VxFramework.Core.NotifyMsgTrigger_SetActive") {
    t.Field("autoHide", &NotifyMsgTrigger_SetActive::autoHide)
        .Field("showEvent", &NotifyMsgTrigger_SetActive::showEvent);
}

void NotifyMsgTrigger_SetActive::Start() {
    // Hiding does not end Start: both observers are still registered below, so a later show
    // message can bring the object back.
    if (autoHide) gameObject()->SetActive(false);
    NotifacitionManager::AddObserver(NotifyType::Msg_AcitveCmd_Show,
                                     {this, &NotifyMsgTrigger_SetActive::OnShow});
    NotifacitionManager::AddObserver(NotifyType::Msg_AcitveCmd_Hide,
                                     {this, &NotifyMsgTrigger_SetActive::OnHide});
    listening_ = true;
}

void NotifyMsgTrigger_SetActive::OnDestroy() {
    // Destroyed before Start ran: nothing was registered, so nothing is removed.
    if (!listening_) return;
    NotifacitionManager::RemoveObserver(NotifyType::Msg_AcitveCmd_Show,
                                        {this, &NotifyMsgTrigger_SetActive::OnShow});
    NotifacitionManager::RemoveObserver(NotifyType::Msg_AcitveCmd_Hide,
                                        {this, &NotifyMsgTrigger_SetActive::OnHide});
    listening_ = false;
}

void NotifyMsgTrigger_SetActive::OnShow(NotifyEvent& e) {
    // The channel carries show messages for many objects, so the name decides. It is read at
    // message time: after a rename only the new name matches.
    if (e.Cmd != gameObject()->name()) return;
    // Activated first, so the calls in showEvent find the object already active.
    gameObject()->SetActive(true);
    showEvent.Invoke();
}

void NotifyMsgTrigger_SetActive::OnHide(NotifyEvent& e) {
    if (e.Cmd == gameObject()->name()) gameObject()->SetActive(false);
}

}  // namespace game
