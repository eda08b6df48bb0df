// game/foundation/VxLerpCanvasGroup.cpp
#include "game/foundation/VxLerpCanvasGroup.h"

#include "engine/ui/CanvasGroup.h"

namespace game {

// Passes the animator's value straight to a canvas group as its alpha. Waking settles the target
// first and only then runs the base class's waking; a target assigned beforehand is kept.
GP_REGISTER(VxLerpCanvasGroup, "VxLerpCanvasGroup", "Vx.Lerp.VxLerpCanvasGroup") {
    t.Field("graphic", &VxLerpCanvasGroup::graphic);
}

void VxLerpCanvasGroup::Awake() {
    if (!graphic) graphic = GetComponent<engine::CanvasGroup>();
    VxLerpBase::Awake();
}

void VxLerpCanvasGroup::_Lerp(float value, bool /*event*/) {
    if (engine::CanvasGroup* g = graphic.get()) g->set_alpha(value);
}

}  // namespace game
