// game/foundation/VxLerpAnimationClip.cpp
#include "game/foundation/VxLerpAnimationClip.h"

#include "engine/math/Mathf.h"

namespace game {

GP_REGISTER(VxLerpAnimationClip, "VxLerpAnimationClip", "Vx.Lerp.VxLerpAnimationClip") {
    t.Field("clip", &VxLerpAnimationClip::clip);
}

void VxLerpAnimationClip::_Lerp(float value, bool /*event*/) {
    if (!clip) return;
    // Binding is repeated only when the clip pointer or its number of curves differs from the last
    // bind; an edit that keeps both does not trigger it.
    if (boundClip_ != clip.get() || boundCurves_ != clip->curves.size()) {  // another clip, or curves added
        binding_.Bind(*clip, gameObject());
        boundClip_ = clip.get();
        boundCurves_ = clip->curves.size();
    }
    // A value of 0.5 on a 2 second clip poses it at 1 second, and 1.2 is held at the end.
    binding_.Apply(*clip, engine::Mathf::Clamp01(value) * clip->length);
}

}  // namespace game
