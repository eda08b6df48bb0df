// engine/tween/ColorTweens.h
#pragma once
#include <utility>

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Colour tweens through a colour's getter and setter, so that UI graphics, sprites and
// materials plug in with their own accessors (link the tween to its owner with SetTarget).

/// The whole colour to `end`.
template <class Getter, class Setter>
Tween DOColor(Getter getter, Setter setter, const Color& end, float duration) {
    return Tweens::To(std::move(getter), std::move(setter), end, duration);
}

/// Only the alpha to `alpha`; the other channels are read anew at every step, so a colour
/// change made meanwhile is kept.
template <class Getter, class Setter>
Tween DOFade(Getter getter, Setter setter, float alpha, float duration) {
    auto getAlpha = [getter]() { return static_cast<float>(getter().a); };
    auto setAlpha = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Tweens::To(std::move(getAlpha), std::move(setAlpha), alpha, duration);
}

}  // namespace engine
