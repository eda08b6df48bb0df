// engine/tween/Sequence.h
#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

/// A tween made of tweens and callbacks placed on one timeline (Tweens::Sequence() makes one).
/// Build it before it starts (its first step); it then drives its nested tweens, which start
/// (take their start values) when the timeline reaches them. Callbacks fire as the timeline
/// passes their time going forward. A nested tween's delay moves its place on the timeline;
/// endless loops of a nested tween play once. Incremental loops of a sequence restart.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Adds the tween at the end of the timeline.
    Sequence Append(Tween tween) const;
    /// Adds the tween at the start time of the last tween, callback or interval added.
    Sequence Join(Tween tween) const;
    /// Adds the tween at `seconds` from the start.
    Sequence Insert(float seconds, Tween tween) const;
    /// Adds empty time at the end.
    Sequence AppendInterval(float seconds) const;
    /// Adds empty time at the start, moving everything later.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float seconds, std::function<void()> callback) const;

private:
    friend struct Tweens;
    explicit Sequence(const TweenCore& core) : Tween(core) {}
};

}  // namespace engine
