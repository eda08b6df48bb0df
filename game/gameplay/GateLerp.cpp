/*
 * Turns one progress value into the scales of the bar and the lock mark, skipping whichever is not
 * wired.
 */
#include "game/gameplay/GateLerp.h"

#include <algorithm>

namespace game {

GP_REGISTER(GateLerp, "GateLerp", "GateLerp") {
    t.Field("bar", &GateLerp::bar);
    t.Field("lockMark", &GateLerp::lockMark);
    t.Field("openScale", &GateLerp::openScale);
}

void GateLerp::_Lerp(float value, bool /*event*/) {
    const float p = std::clamp(value, 0.0f, 1.0f);
    // With openScale.x at 0.06, a value of 0.5 gives the bar an x scale of 0.53.
    if (bar) bar->set_localScale(engine::Vector3::Lerp(engine::Vector3::One(), openScale, p));
    if (lockMark) lockMark->set_localScale(engine::Vector3::One() * (1 - p));
}

}  // namespace game
