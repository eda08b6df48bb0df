// game/framework/IUIManagerCmd.h
#pragma once
#include "game/framework/NotifyEvent.h"

namespace game {

/// A window that takes string commands through UIManager::SendCmd. The event is pooled and
/// released right after the call: keep nothing of it.
class IUIManagerCmd {
public:
    virtual ~IUIManagerCmd() = default;
    virtual void OnUICmd(NotifyEvent& event) = 0;
};

}  // namespace game
