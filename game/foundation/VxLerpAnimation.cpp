// game/foundation/VxLerpAnimation.cpp
#include "game/foundation/VxLerpAnimation.h"

namespace game {

GP_REGISTER(VxLerpAnimation, "VxLerpAnimation", "Vx.Lerp.VxLerpAnimation") {
    t.Field("autoPlay", &VxLerpAnimation::autoPlay)
        .Field("time", &VxLerpAnimation::time)
        .Field("ignoreTimeScale", &VxLerpAnimation::ignoreTimeScale)
        .Field("loop", &VxLerpAnimation::loop)
        .Field("pingPang", &VxLerpAnimation::pingPang)
        .Field("isSpeedCurve", &VxLerpAnimation::isSpeedCurve)
        .Field("speedCurve", &VxLerpAnimation::speedCurve)
        .Field("TimeScale", &VxLerpAnimation::TimeScale);
}

void VxLerpAnimation::OnPassStart() {
    // Going through Lerp as a group drive leaves children with lockByGroup untouched; empty nodes
    // are skipped.
    for (VxLerpGroupNode& node : groupNode)
        if (VxLerpBase* child = node.lerp.get()) child->Lerp(0, true, false);
}

void VxLerpAnimation::_OnExecEvent(float p) {
    // On a backward ping-pong pass the percent is mirrored for events only: p 0.75 is checked as
    // 0.25.
    ExecEvent(!isForward && pingPang ? 1 - p : p);
}

void VxLerpAnimation::_Lerp(float value, bool /*event*/) {
    // The group is handed true whatever the caller passed.
    VxLerpGroup::_Lerp(value, true);
    // `value` has already been through `curve` when isCurve is set, so the speed curve is read at
    // the curved percent, not the raw one.
    speed = isSpeedCurve ? speedCurve.Evaluate(value) : 1;
}

}  // namespace game
