// engine/tween/Tween.h
#pragma once
#include <cstdint>
#include <functional>

#include "engine/async/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class AnimationCurve;
class Object;

/// A handle to a running tween: a small value, free to copy and keep. Once the tween was
/// killed (by Kill, on completion, or with the object it is linked to) every handle to it
/// reads as dead and does nothing, also after its pooled record was reused by another tween.
///
/// Settings return the handle so they chain: `DOMove(t, p, 1).SetEase(Ease::OutBack).OnComplete(f)`.
/// Set them before the tween starts (at its first step) and before nesting it in a Sequence;
/// a Sequence drives its nested tweens, whose own controls are then ignored.
class Tween {
public:
    Tween() = default;

    // State.
    bool IsActive() const { return core() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    /// Active, not paused and not yet at its end.
    bool IsPlaying() const;
    /// At its end; a completed top-level tween is killed right away, so this is mostly seen
    /// on tweens nested in a sequence.
    bool IsComplete() const;
    /// Seconds played (after the delay), in all loops or in the current one.
    float Elapsed(bool includeLoops = true) const;
    /// Seconds of one loop, or of all loops (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    /// Loops finished so far.
    int CompletedLoops() const;

    // Settings.
    Tween SetDelay(float seconds) const;
    /// `loops` plays in all; -1 loops forever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetEase(Ease ease, float overshootOrAmplitude = kEaseDefault, float period = 0.0f) const;
    /// Eases through the curve over 0..1 (copied).
    Tween SetEase(const AnimationCurve& curve) const;
    /// Unscaled time: it keeps running while Time::timeScale is 0.
    Tween SetUpdate(bool unscaled) const;
    /// The end value is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    /// Plays from the given value to the current one: jumps there now.
    Tween From(bool relative = false) const;
    /// Names the target for Tweens::Kill/Complete by target, and links the tween to the object
    /// so that it dies with it.
    Tween SetTarget(Object* target) const;
    /// Names a target that is not an engine object (no link).
    Tween SetTarget(const void* target) const;
    /// The tween dies (without touching anything) once the object is destroyed.
    Tween SetLink(Object* object) const;

    // Callbacks.
    Tween OnStart(std::function<void()> callback) const;         ///< Once, when the first step starts it.
    Tween OnUpdate(std::function<void()> callback) const;        ///< After every step.
    Tween OnStepComplete(std::function<void()> callback) const;  ///< At the end of every loop.
    Tween OnComplete(std::function<void()> callback) const;      ///< At the end of the last loop.
    Tween OnKill(std::function<void()> callback) const;          ///< When it dies, for any reason.

    // Control.
    void Play() const;
    void Pause() const;
    /// Back to the start and playing, with its delay again.
    void Restart() const;
    /// Back to the start (the start values written), paused.
    void Rewind() const;
    /// Kills it; with `complete` it first goes to its end, with the end callbacks.
    void Kill(bool complete = false) const;
    /// Goes to the end (the end values written, the end callbacks called) and dies; no effect
    /// on endless loops.
    void Complete() const;
    /// Goes to `seconds` in the whole timeline (loops included).
    void Goto(float seconds, bool andPlay = false) const;

    /// `co_await tween` inside a Task: resumes once it completes or dies (at once when already dead).
    auto operator co_await() const {
        Tween self = *this;
        return WaitUntil([self] { return !self.IsActive() || self.IsComplete(); });
    }

    bool operator==(const Tween& other) const { return index_ == other.index_ && id_ == other.id_; }

protected:
    friend struct Tweens;
    friend class Sequence;
    explicit Tween(const TweenCore& core) : index_(core.index), id_(core.id) {}
    TweenCore* core() const;

private:
    uint32_t index_ = 0;
    uint64_t id_ = 0;
};

/// The same as `co_await tween`.
inline auto AwaitCompletion(Tween tween) {
    return tween.operator co_await();
}

}  // namespace engine
