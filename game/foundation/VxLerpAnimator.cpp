// game/foundation/VxLerpAnimator.cpp
#include "game/foundation/VxLerpAnimator.h"

#include "engine/animation/Animator.h"

namespace game {

GP_REGISTER(VxLerpAnimator, "VxLerpAnimator", "Vx.Lerp.VxLerpAnimator") {
    t.Field("animator", &VxLerpAnimator::animator)
        .Field("state", &VxLerpAnimator::state)
        .Field("currentAnimLen", &VxLerpAnimator::currentAnimLen)
        .Field("bakeAnimLen", &VxLerpAnimator::bakeAnimLen);
}

// An animator that is already assigned wins over one on the object. Since the base's Awake is not
// run, Init is not called from here.
void VxLerpAnimator::Awake() {
    // Takes its target, and leaves out the base's initialisation on creation.
    if (!animator) animator = GetComponent<engine::Animator>();
}

void VxLerpAnimator::Start() {
    // Awake may have found no animator, hence the null check.
    if (engine::Animator* a = animator.get()) a->speed = 0;
}

void VxLerpAnimator::_Lerp(float value, bool /*event*/) {
    // The value is normalised time, so 0.5 is halfway through `state`. It is not clamped here: a
    // curve that rises above 1 is passed on as it is.
    if (engine::Animator* a = animator.get()) a->Play(state, 0, value);
}

}  // namespace game
