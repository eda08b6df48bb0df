// game/framework/NotifyMsgSenderAgent.cpp
#include "game/framework/NotifyMsgSenderAgent.h"

#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(NotifyMsgSenderAgent, "NotifyMsgSenderAgent", "VxFramework.Core.NotifyMsgSenderAgent") {
    t.Field("type", &NotifyMsgSenderAgent::type)
        .Field("msg", &NotifyMsgSenderAgent::msg)
        .Field("ParamsObj", &NotifyMsgSenderAgent::ParamsObj)
        .Field("ParamsInt", &NotifyMsgSenderAgent::ParamsInt)
        .Field("ParamsFloat", &NotifyMsgSenderAgent::ParamsFloat);
    t.Method("Post", &NotifyMsgSenderAgent::Post);
}

void NotifyMsgSenderAgent::Post() {
    // The object pointer as last argument selects the overload that fills GameObj rather than
    // ParamsString. Listeners run before this returns, and an exception from one reaches the
    // caller as a NotifyDispatchError.
    NotifacitionManager::Post(type, NotifySender(this), msg, ParamsInt, ParamsFloat, ParamsObj.get());
}

}  // namespace game
