// game/framework/NotifyMsgTrigger.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/NotifyType.h"

namespace game {

/// The calls a trigger makes for messages whose Cmd is `key`.
struct NotifyMsgTriggerData {
    GP_RECORD(NotifyMsgTriggerData)
    std::string key;
    engine::UIEvent callback;
};

/// Listens on one bus channel and turns its commands into template-wired calls.
class NotifyMsgTrigger : public engine::Component {
    GP_OBJECT(NotifyMsgTrigger, engine::Component)

public:
    engine::UIEvent startEvent;  ///< Called once, before the first frame.
    NotifyType type = NotifyType::Msg_None;
    std::vector<NotifyMsgTriggerData> eventArr;

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    /// Every entry whose key is the message's Cmd, in list order.
    void OnMsg(NotifyEvent& e);

private:
    bool listening_ = false;
    NotifyType listenedType_ = NotifyType::Msg_None;  ///< The channel registered on.
};

}  // namespace game
