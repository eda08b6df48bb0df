/*
 * Blanks a bus event for its next use and describes it by channel and sender for text output.
 */
#include "game/framework/NotifyEvent.h"

namespace game {

void NotifyEvent::Reset() {
    Type = NotifyType::Msg_None;
    Cmd.clear();
    Sender = nullptr;
    GameObj.reset();
    ParamsInt = 0;
    ParamsFloat = 0;
    ParamsString.clear();
    retainNum = 0;
}

std::string NotifyEvent::ToString() const {
    return NotifyTypeName(Type) + " [ " + Sender.ToString() + " ] ";
}

}  // namespace game
