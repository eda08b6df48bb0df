/*
 * Turns one clock hand by a frame-time step, keeping the angle in its own vector and writing it to
 * the transform on each update.
 */
#include "game/ui/UIClockAnimation.h"

#include "engine/core/Time.h"

namespace game {

GP_REGISTER(UIClockAnimation, "UIClockAnimation", "UIClockAnimation") {
    t.Field("Min", &UIClockAnimation::Min)
        .Field("Snd", &UIClockAnimation::Snd)
        .Field("MinSpeed", &UIClockAnimation::MinSpeed)
        .Field("SndSpeed", &UIClockAnimation::SndSpeed)
        .Field("MinRotate", &UIClockAnimation::MinRotate)
        .Field("SndRotate", &UIClockAnimation::SndRotate);
}

// Subtracting turns clockwise. At 60 degrees a second a frame of 0.05 s takes off 3, so -359
// becomes -362 and restarts at 0; exactly -360 is still kept.
void UIClockAnimation::CalcRotate(float step, engine::Vector3& rotate) {
    rotate.z -= step;
    if (rotate.z < -360) rotate.z = 0;
}

void UIClockAnimation::Update() {
    CalcRotate(MinSpeed * engine::Time::deltaTime, MinRotate);
    if (engine::RectTransform* hand = Min.get()) hand->set_localEulerAngles(MinRotate);
}

}  // namespace game
