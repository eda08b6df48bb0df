// game/foundation/VxLerpEvent.h
#pragma once
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

namespace game {

/// Actions that fire once when an animator's percent reaches `progress` on the way up.
struct VxLerpEvent {
    GP_RECORD(VxLerpEvent)

    float progress = 0;
    /// The actions: calls wired in a template (`"mEvent": [{"target": ..., "method": ...}]`),
    /// then those added by code.
    engine::UIEvent mEvent;
    bool isExec = false;
};

}  // namespace game
