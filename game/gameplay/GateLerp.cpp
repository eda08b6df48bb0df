#include "game/gameplay/GateLerp.h"

#include <algorithm>

namespace game {

GP_REGISTER(GateLerp, "GateLerp", "GateLerp") {
    t.Field("bar", &GateLerp::bar);
    t.Field("closedPosition", &GateLerp::closedPosition);
    t.Field("openPosition", &GateLerp::openPosition);
}

void GateLerp::_Lerp(float value, bool /*event*/) {
    if (!bar) return;
    float p = std::clamp(value, 0.0f, 1.0f);
    bar->set_localPosition(engine::Vector3::Lerp(closedPosition, openPosition, p));
    bar->set_localScale({1, 1 - 0.9f * p, 1});
}

}  // namespace game
