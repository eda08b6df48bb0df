// game/foundation/VxLerpEvent.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

/// Actions that fire once when an animator's percent reaches `progress` on the way up.
struct VxLerpEvent {
    GP_RECORD(VxLerpEvent)

    float progress = 0;
    /// The actions, wired by code (templates set only `progress`).
    std::vector<std::function<void()>> mEvent;
    bool isExec = false;
};

}  // namespace game
