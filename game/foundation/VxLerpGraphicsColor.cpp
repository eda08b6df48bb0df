// game/foundation/VxLerpGraphicsColor.cpp
#include "game/foundation/VxLerpGraphicsColor.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace game {

// Two colour animators of the same shape, one for UI graphics and one for sprite renderers. Each
// settles its target on waking, ahead of the base class's waking, and turns every value into a
// blend of its two colours. A missing target is skipped.
GP_REGISTER(VxLerpGraphicsColor, "VxLerpGraphicsColor", "Vx.Lerp.VxLerpGraphicsColor") {
    t.Field("start", &VxLerpGraphicsColor::start)
        .Field("end", &VxLerpGraphicsColor::end)
        .Field("graphic", &VxLerpGraphicsColor::graphic);
}

GP_REGISTER(VxLerpSpriteColor, "VxLerpSpriteColor", "Vx.Lerp.VxLerpSpriteColor") {
    t.Field("start", &VxLerpSpriteColor::start)
        .Field("end", &VxLerpSpriteColor::end)
        .Field("graphic", &VxLerpSpriteColor::graphic);
}

void VxLerpGraphicsColor::Awake() {
    if (!graphic) graphic = GetComponent<engine::Graphic>();
    VxLerpBase::Awake();
}

void VxLerpGraphicsColor::_Lerp(float value, bool /*event*/) {
    // Half way from black to white gives mid grey; because the blend clamps, a value of 1.3 gives
    // exactly `end`.
    if (engine::Graphic* g = graphic.get()) g->set_color(engine::Color::Lerp(start, end, value));
}

void VxLerpSpriteColor::Awake() {
    if (!graphic) graphic = GetComponent<engine::SpriteRenderer>();
    VxLerpBase::Awake();
}

void VxLerpSpriteColor::_Lerp(float value, bool /*event*/) {
    if (engine::SpriteRenderer* s = graphic.get()) s->color = engine::Color::Lerp(start, end, value);
}

}  // namespace game
