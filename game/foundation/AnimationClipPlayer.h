// game/foundation/AnimationClipPlayer.h
#pragma once
#include "game/foundation/VxLerpAnimationClip.h"
#include "game/foundation/VxLerpPlayer.h"

namespace game {

/// Plays one clip by percent over time: a pass of `time` seconds, loops and ping-pong. It
/// runs in Update on the scaled frame time, or unscaled with ignoreTimeScale. Starting applies
/// percent 0 to itself, events included; events see the percent as applied, also backward.
/// A clip player has no speed curve: `speed` stays 1.
class AnimationClipPlayer : public VxLerpPlayer<VxLerpAnimationClip> {
    GP_OBJECT(AnimationClipPlayer, VxLerpAnimationClip)

public:
    /// Kept for templates that set it; it changes nothing.
    bool isCalmp = false;

protected:
    void OnPassStart() override { Lerp(0, false, true); }
};

}  // namespace game
