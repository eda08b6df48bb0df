// game/ui/NumberTween.h
#pragma once
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace game {

/// The count animation of the number texts: completes the previous count (so its end value
/// is written first), then tweens from the current number to `end` over `time` seconds of
/// unscaled time, writing every step through the setter. The tween dies with `owner`.
template <class T, class Getter, class Setter>
engine::Tween CountNumberTo(engine::Tween& lastTween, engine::Object* owner, Getter getter, Setter setter, T end,
                            float time) {
    if (lastTween.IsActive() && !lastTween.IsComplete()) lastTween.Complete();
    lastTween = engine::Tweens::To(std::move(getter), std::move(setter), end, time).SetUpdate(true).SetLink(owner);
    return lastTween;
}

/// The currency bars' count: as CountNumberTo, but the previous count is killed where it
/// stands (its end value is never written), so the new count starts from the number shown.
template <class T, class Getter, class Setter>
engine::Tween RecountNumberTo(engine::Tween& lastTween, engine::Object* owner, Getter getter, Setter setter, T end,
                              float time) {
    lastTween.Kill();
    lastTween = engine::Tweens::To(std::move(getter), std::move(setter), end, time).SetUpdate(true).SetLink(owner);
    return lastTween;
}

}  // namespace game
