/*
 * Implements the tween handle, which finds its live record in the current TweenManager by index
 * and id on each call. Setters go through With, which changes the record if there is one and
 * returns the handle, so a chain on a dead tween does nothing; queries then give false or 0. Play
 * and Pause set a flag directly, while Restart, Rewind, Kill, Complete and Goto are carried out by
 * the manager.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Applies `f` to the live record, then hands back the handle for chaining.
template <class F>
Tween With(const Tween& self, TweenCore* core, F&& f) {
    if (core) f(*core);
    return self;
}

TweenManager& Manager() {
    return *TweenManager::Current();
}  // live whenever a core is

}  // namespace

// Null both when there is no manager and when Find has no match, so callers need a single test for
// either case.
TweenCore* Tween::core() const {
    TweenManager* m = TweenManager::Current();
    return m ? m->Find(index_, id_) : nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* c = core();
    return c && c->playing && !c->complete;
}

bool Tween::IsComplete() const {
    const TweenCore* c = core();
    return c && c->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) return 0;
    if (includeLoops || c->duration <= 0) return c->fullPosition;
    // With a duration of 2, a full position of 5 and loop 2, this gives 1. A complete tween is
    // still on its last loop and reports the whole duration.
    return c->complete ? c->duration : c->fullPosition - c->duration * static_cast<float>(c->loop);
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) return 0;
    return includeLoops ? c->FullDuration() : c->duration;
}

int Tween::CompletedLoops() const {
    const TweenCore* c = core();
    if (!c) return 0;
    // The loop index stays on the last loop at completion: 3 loops end with loop = 2, so 1 is
    // added.
    return c->complete ? c->loop + 1 : c->loop;
}

// Negative, infinite and NaN delays are stored as 0.
Tween Tween::SetDelay(float seconds) const {
    return With(*this, core(),
                [&](TweenCore& c) { c.delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With(*this, core(), [&](TweenCore& c) {
        // All negative counts become -1, so other code has one value to test for; 0 is treated as
        // a single loop.
        c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c.loopType = type;
    });
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    return With(*this, core(), [&](TweenCore& c) {
        c.ease = ease;
        c.easeParam = overshootOrAmplitude;
        c.easePeriod = period;
        // Lets the latest SetEase win, as the curve overload sets this flag to true.
        c.useCurve = false;
    });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return With(*this, core(), [&](TweenCore& c) {
        c.curve = curve;
        c.useCurve = true;
    });
}

Tween Tween::SetUpdate(bool unscaled) const {
    return With(*this, core(), [&](TweenCore& c) { c.unscaled = unscaled; });
}

Tween Tween::SetRelative(bool relative) const {
    return With(*this, core(), [&](TweenCore& c) { c.relative = relative; });
}

Tween Tween::From(bool relative) const {
    return With(*this, core(), [&](TweenCore& c) { Manager().From(c, relative); });
}

// Sets the target and the link together; passing null clears both. The `const void*` overload
// changes the target alone and leaves an existing link in place.
Tween Tween::SetTarget(Object* target) const {
    return With(*this, core(), [&](TweenCore& c) {
        c.target = static_cast<const void*>(target);
        c.link = target;
        c.linked = target != nullptr;
    });
}

Tween Tween::SetTarget(const void* target) const {
    return With(*this, core(), [&](TweenCore& c) { c.target = target; });
}

// Changes only the link, so a tween can keep one target and be tied to the life of another object.
// It must follow SetTarget(Object*), which would overwrite it.
Tween Tween::SetLink(Object* object) const {
    return With(*this, core(), [&](TweenCore& c) {
        c.link = object;
        c.linked = object != nullptr;
    });
}

// One callback is held per event, so a second call replaces the first; the same goes for the
// setters below.
Tween Tween::OnStart(std::function<void()> f) const {
    return With(*this, core(), [&](TweenCore& c) { c.onStart = std::move(f); });
}
Tween Tween::OnUpdate(std::function<void()> f) const {
    return With(*this, core(), [&](TweenCore& c) { c.onUpdate = std::move(f); });
}
Tween Tween::OnStepComplete(std::function<void()> f) const {
    return With(*this, core(), [&](TweenCore& c) { c.onStepComplete = std::move(f); });
}
Tween Tween::OnComplete(std::function<void()> f) const {
    return With(*this, core(), [&](TweenCore& c) { c.onComplete = std::move(f); });
}
Tween Tween::OnKill(std::function<void()> f) const {
    return With(*this, core(), [&](TweenCore& c) { c.onKill = std::move(f); });
}

void Tween::Play() const {
    // Nested tweens are skipped, since their sequence drives them; Pause and Kill keep the same
    // rule.
    if (TweenCore* c = core(); c && !c->parent) c->playing = true;
}
void Tween::Pause() const {
    if (TweenCore* c = core(); c && !c->parent) c->playing = false;
}
void Tween::Restart() const {
    if (TweenCore* c = core()) Manager().Restart(*c);
}
void Tween::Rewind() const {
    if (TweenCore* c = core()) Manager().Rewind(*c);
}
void Tween::Kill(bool complete) const {
    if (TweenCore* c = core(); c && !c->parent) Manager().Kill(*c, complete);
}
void Tween::Complete() const {
    if (TweenCore* c = core()) Manager().Complete(*c);
}
void Tween::Goto(float seconds, bool andPlay) const {
    if (TweenCore* c = core()) Manager().Goto(*c, seconds, andPlay);
}

}  // namespace engine
