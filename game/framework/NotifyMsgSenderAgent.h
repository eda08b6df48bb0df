// game/framework/NotifyMsgSenderAgent.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/NotifyType.h"

namespace game {

/// A message set up in a template, posted by a button or an animation event calling Post.
class NotifyMsgSenderAgent : public engine::Component {
    GP_OBJECT(NotifyMsgSenderAgent, engine::Component)

public:
    NotifyType type = NotifyType::Msg_None;
    std::string msg;
    engine::Ref<engine::Object> ParamsObj;
    int ParamsInt = 0;
    float ParamsFloat = 0;

    /// Posts `type` with this component as Sender, Cmd = `msg`, the two numbers and GameObj =
    /// `ParamsObj`.
    void Post();

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
