// engine/tween/Tweens.h
#pragma once
#include <type_traits>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

/// Making tweens, and acting on many at once. Tweens run on the current runtime's
/// TweenManager; they default to linear easing, one loop, no delay and scaled time.
struct Tweens {
    /// Tweens a value from what `getter` returns when the tween starts to `end` over `duration`
    /// seconds, writing every step through `setter`. The value type is the getter's: float,
    /// int, Vector2, Vector3, Color or Quaternion. Any property with a getter and a setter
    /// gets its tween this way in one line, for instance an anchored position:
    ///   Tweens::To([rt] { return rt->anchoredPosition(); },
    ///              [rt](Vector2 v) { rt->set_anchoredPosition(v); }, end, 0.3f).SetTarget(rt);
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static Tween To(Getter getter, Setter setter, const std::type_identity_t<T>& end, float duration) {
        return Make<ValuePlugin<T, Getter, Setter>>(duration, std::move(getter), std::move(setter), end);
    }

    /// An empty sequence to build on.
    static engine::Sequence Sequence() {
        TweenCore& core = Manager().Acquire(0);
        core.isSequence = true;
        return engine::Sequence(core);
    }

    /// A tween driven by a plugin of type P made from the arguments; for new shortcuts.
    template <class P, class... Args>
    static Tween Make(float duration, Args&&... args) {
        TweenCore& core = Manager().Acquire(duration);
        core.MakePlugin<P>(std::forward<Args>(args)...);
        return Tween(core);
    }

    /// Kills every top-level tween whose target is `target` (completing them first when asked);
    /// returns how many.
    static int Kill(const void* target, bool complete = false) {
        return Manager().KillByTarget(target, complete);
    }
    /// Completes every top-level tween whose target is `target`; returns how many.
    static int Complete(const void* target) { return Manager().CompleteByTarget(target); }
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    /// Live top-level tweens.
    static size_t ActiveCount() { return Manager().activeCount(); }

    static TweenManager& Manager() { return Runtime::Get().System<TweenManager>(); }
};

}  // namespace engine
