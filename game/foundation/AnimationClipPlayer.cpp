// game/foundation/AnimationClipPlayer.cpp
#include "game/foundation/AnimationClipPlayer.h"

namespace game {

// Only isCalmp is declared in this class; the other fields are inherited and registered here so
// that content can set them. The strings, unusual spellings included, are the content's keys.
GP_REGISTER(AnimationClipPlayer, "AnimationClipPlayer", "Vx.Lerp.AnimationClipPlayer") {
    t.Field("autoPlay", &AnimationClipPlayer::autoPlay)
        .Field("time", &AnimationClipPlayer::time)
        .Field("ignoreTimeScale", &AnimationClipPlayer::ignoreTimeScale)
        .Field("loop", &AnimationClipPlayer::loop)
        .Field("pingPang", &AnimationClipPlayer::pingPang)
        .Field("isCalmp", &AnimationClipPlayer::isCalmp)
        .Field("TimeScale", &AnimationClipPlayer::TimeScale);
}

}  // namespace game
