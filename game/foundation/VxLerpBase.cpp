// game/foundation/VxLerpBase.cpp
#include "game/foundation/VxLerpBase.h"

#include "engine/tween/Tweens.h"

namespace game {

GP_REGISTER(VxLerpEvent, "VxLerpEvent", "Vx.Lerp.VxLerpEvent") {
    t.Field("progress", &VxLerpEvent::progress);
    t.Field("mEvent", &VxLerpEvent::mEvent);
}

GP_REGISTER(VxLerpBase, "VxLerpBase", "Vx.Lerp.VxLerpBase") {
    t.Field("percent", &VxLerpBase::percent)
        .Field("curve", &VxLerpBase::curve)
        .Field("isCurve", &VxLerpBase::isCurve)
        .Field("isValueCurve", &VxLerpBase::isValueCurve)
        .Field("isOnceEvent", &VxLerpBase::isOnceEvent)
        .Field("eventData", &VxLerpBase::eventData)
        .Field("lockByGroup", &VxLerpBase::lockByGroup);
}

void VxLerpBase::Init() {
    // Forced, so even once-only events can fire again after Init.
    CleanExec(true);
}

void VxLerpBase::Lerp(float p, bool isGroup, bool event) {
    // Leaves before anything is stored, so a locked driver keeps its percent as well as its pose.
    if (isGroup && lockByGroup) return;
    percent = p;
    // Only the pose sees the curve. If the curve turns 0.5 into 0.8, the driver poses at 0.8 while
    // an event at 0.6 still waits for p itself to reach it.
    _Lerp(isCurve ? curve.Evaluate(p) : p, event);
    if (event) _OnExecEvent(p);
}

engine::Tween VxLerpBase::AnimationTo(float target, float seconds) {
    return engine::Tweens::To([this] { return percent; }, [this](float x) { Lerp(x, false, true); }, target,
                              seconds)
        .SetTarget(this);
}

void VxLerpBase::CleanExec(bool force) {
    if (!force && isOnceEvent) return;
    for (VxLerpEvent& e : eventData) e.isExec = false;
}

void VxLerpBase::ExecEvent(float p) {
    // By index: an action may add events (they are checked in this same walk).
    for (size_t i = 0; i < eventData.size(); ++i) {
        // The list need not be sorted: a jump from 0.2 to 0.9 fires all unmarked events up to 0.9
        // in list order.
        if (eventData[i].isExec || eventData[i].progress > p) continue;
        // Marked before the call, so an action that drives this component again does not fire the
        // same event a second time.
        eventData[i].isExec = true;
        const engine::UIEvent actions = eventData[i].mEvent;  // an action may add events, moving the list
        actions.Invoke();
    }
}

}  // namespace game
