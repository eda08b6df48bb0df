/*
 * Counts new touches made while several fingers are down and reports once when they pass the
 * limit.
 */
#include "game/meta/DebugEntryGesture.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

bool DebugEntryGesture::Step() {
    if (isEnabled && engine::Input::GetKeyDown(kKey)) {
        tapTimes = 0;
        return true;
    }
    const int touches = engine::Input::touchCount();
    if (touches < 2) return false;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup);
    if (now - tapTime > kGapSeconds) tapTimes = 0;
    tapTime = now;
    // Two fingers landing in the same frame add two; a lone first finger has already returned
    // above.
    for (int i = 0; i < touches; ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) ++tapTimes;
    if (tapTimes <= kCount || !isEnabled) return false;
    tapTimes = 0;
    return true;
}

}  // namespace game
