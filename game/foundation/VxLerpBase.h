// game/foundation/VxLerpBase.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/foundation/VxLerpEvent.h"

namespace game {

/// Base of every percent-driven animator: one number from 0 to 1, optionally through a
/// curve, turned into a visible state by the `_Lerp` of a driver. Events fire when the
/// percent reaches them on the way up, once until their marks are cleared.
class VxLerpBase : public engine::Component {
    GP_OBJECT(VxLerpBase, engine::Component)

public:
    void Awake() override { Init(); }
    bool WantsUpdate() const override { return false; }

    /// Clears the fired marks of every event.
    virtual void Init();

    /// The one way a percent is applied: stored, turned through the curve when isCurve, handed
    /// to _Lerp, then (with event) the events are fired at the percent as given. A drive from
    /// a group (isGroup) is ignored when lockByGroup is set.
    void Lerp(float percent, bool isGroup, bool event);

    float Interpolation() const { return percent; }
    void SetInterpolation(float value) { Lerp(value, false, true); }

    /// A tween of the percent from its value when the tween starts to target over the seconds,
    /// each step applied through Lerp(x, false, true). It runs on scaled game time with the tween
    /// library's default ease, and is linked to this component, so it dies with it. A tween
    /// started earlier keeps running: callers chain, await (`co_await`, which resumes once it has
    /// ended or was killed) or kill the tweens they start.
    virtual engine::Tween AnimationTo(float target, float seconds);
    /// AnimationTo(1, seconds).
    virtual engine::Tween AnimationTo(float seconds) { return AnimationTo(1, seconds); }
    /// AnimationTo(1, seconds), the tween not handed out.
    virtual void AnimationShow(float seconds) { AnimationTo(1, seconds); }
    /// AnimationTo(1, seconds) with linear easing.
    virtual engine::Tween AnimationShowLiner(float seconds) {
        return AnimationTo(1, seconds).SetEase(engine::Ease::Linear);
    }

    float percent = 0;
    engine::AnimationCurve curve;
    bool isCurve = false;
    /// Read by the transform drivers: interpolate without clamping, so a curve may overshoot.
    bool isValueCurve = false;
    /// Events fire once for the component's life instead of once per pass.
    bool isOnceEvent = false;
    std::vector<VxLerpEvent> eventData;
    bool lockByGroup = false;

protected:
    virtual void _OnExecEvent(float p) { ExecEvent(p); }
    virtual void _Lerp(float /*value*/, bool /*event*/) {}

    /// Clears every event's mark when forced or when events are not once-only.
    void CleanExec(bool force);
    /// Fires, in list order, every event at or below the percent that has not fired yet.
    void ExecEvent(float p);
};

}  // namespace game
