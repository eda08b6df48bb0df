// game/framework/NotifyMsgTrigger_SetActive.h
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/framework/NotifyEvent.h"

namespace game {

/// Shows and hides its object by bus message: a `Msg_AcitveCmd_Show` or `Msg_AcitveCmd_Hide`
/// whose Cmd is the object's name (PellNotifyMsgHelper::Send_SetAcitve). It keeps listening
/// while hidden, so an object it hid itself (`autoHide`) can be shown later.
class NotifyMsgTrigger_SetActive : public engine::Component {
    GP_OBJECT(NotifyMsgTrigger_SetActive, engine::Component)

public:
    bool autoHide = false;      ///< Hide the object before its first frame.
    engine::UIEvent showEvent;  ///< Called after each show.

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void OnShow(NotifyEvent& e);
    void OnHide(NotifyEvent& e);

private:
    bool listening_ = false;
};

}  // namespace game
