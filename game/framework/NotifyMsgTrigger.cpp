// game/framework/NotifyMsgTrigger.cpp
#include "game/framework/NotifyMsgTrigger.h"

#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(NotifyMsgTriggerData, "NotifyMsgTriggerData", "VxFramework.Core.NotifyMsgTriggerData") {
    t.Field("key", &NotifyMsgTriggerData::key).Field("callback", &NotifyMsgTriggerData::callback);
}

GP_REGISTER(NotifyMsgTrigger, "NotifyMsgTrigger", "VxFramework.Core.NotifyMsgTrigger") {
    t.Field("startEvent", &NotifyMsgTrigger::startEvent)
        .Field("type", &NotifyMsgTrigger::type)
        .Field("eventArr", &NotifyMsgTrigger::eventArr);
}

void NotifyMsgTrigger::Start() {
    startEvent.Invoke();
    // Read after startEvent has run, so a call in it can still choose the channel. The copy keeps
    // OnDestroy on the channel registered here even if `type` changes later.
    listenedType_ = type;
    NotifacitionManager::AddObserver(listenedType_, {this, &NotifyMsgTrigger::OnMsg});
    listening_ = true;
}

void NotifyMsgTrigger::OnDestroy() {
    // Without a prior Start there is no registration to take back.
    if (listening_) NotifacitionManager::RemoveObserver(listenedType_, {this, &NotifyMsgTrigger::OnMsg});
    listening_ = false;
}

void NotifyMsgTrigger::OnMsg(NotifyEvent& e) {
    // By index, on copies: a call may edit the list.
    for (size_t i = 0; i < eventArr.size(); ++i) {
        // No stop at the first match: two entries with the same key both fire for one message.
        if (eventArr[i].key != e.Cmd) continue;
        const engine::UIEvent calls = eventArr[i].callback;
        calls.Invoke();
    }
}

}  // namespace game
