// engine/animation/ClipPlayback.h
#pragma once
#include <cmath>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"

namespace engine {

/// One clip playing on one root: its time, its pose and the events it passes. Animators, the
/// skeletal stand-in and the director are built on it.
///
/// Events fire in time order when playback moves past them: in (previous time, new time], and also
/// at the starting time itself when playback starts from 0. A looping clip fires each event once per
/// pass, also several passes in one step; a ping-pong clip fires them in reverse order on its way
/// back, and an event at a turning point once. A step longer than 64 passes fires only the last 64.
class ClipPlayback {
public:
    /// Starts the clip at `time` seconds. The clip is bound to root again only when it is not the
    /// one already bound there, or when `rebind` asks for it.
    void Start(std::shared_ptr<AnimationClip> clip, GameObject* root, float time, bool rebind = false);
    /// As Start, wrapping the clip as `wrap` says instead of by its own wrap mode.
    void Start(std::shared_ptr<AnimationClip> clip, GameObject* root, float time, WrapMode wrap);
    /// Forgets the clip; nothing plays.
    void Stop();

    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    bool playing() const { return clip_ != nullptr; }
    /// Seconds since the start of the first pass (grows past the length for looping clips).
    float time() const { return time_; }
    /// The time within the clip, as posed: wrapped for looping clips, held at the end otherwise.
    float localTime() const;
    /// True for a clip that does not loop once its time reached the length.
    bool finished() const { return clip_ && wrap_ == WrapMode::Clamp && time_ >= clip_->length; }
    WrapMode wrapMode() const { return wrap_; }
    /// Bumped by every Start and Stop, so event handlers that restart playback can be noticed.
    unsigned generation() const { return generation_; }

    /// Poses the root at the current time.
    void Apply() const;

    /// Moves the time by dt (negative: back, without events), poses the root, then calls
    /// fire(const AnimationEvent&) for each event passed. Stops firing when fire returns false (its
    /// owner may be gone: nothing of this object is touched after that), when playback was restarted
    /// or the clip's events changed. Returns false when it stopped early.
    template <class Fire>
    bool Advance(float dt, Fire&& fire);

private:
    std::shared_ptr<AnimationClip> clip_;
    const AnimationClip* boundClip_ = nullptr;
    const GameObject* boundRoot_ = nullptr;
    ClipBinding binding_;
    WrapMode wrap_ = WrapMode::Clamp;
    float time_ = 0.0f;
    bool includeStart_ = false;
    unsigned generation_ = 0;
};

template <class Fire>
bool ClipPlayback::Advance(float dt, Fire&& fire) {
    if (!clip_) return true;
    const float from = time_;
    const float to = std::max(0.0f, time_ + dt);
    const bool inclusive = includeStart_;
    time_ = to;
    includeStart_ = false;
    Apply();
    if (!(to > from) && !(inclusive && to == from)) return true;

    // Keep the clip alive and note the state: a handler may restart playback or edit the events.
    std::shared_ptr<AnimationClip> clip = clip_;
    const unsigned generation = generation_;
    const uint32_t version = clip->eventsVersion();
    const auto& events = clip->events();
    const float length = clip->length;
    auto passes = [&](float t) { return static_cast<long>(std::floor(t / length)); };

    const bool looping = wrap_ != WrapMode::Clamp && length > 0.0f;
    const bool pingPong = looping && wrap_ == WrapMode::PingPong;
    long first = looping ? passes(from) : 0, last = looping ? passes(to) : 0;
    if (last - first >= 64) first = last - 63;
    for (long pass = first; pass <= last; ++pass) {
        const float base = looping ? static_cast<float>(pass) * length : 0.0f;
        const bool backward = pingPong && (pass % 2) != 0;
        const size_t n = events.size();
        for (size_t k = 0; k < n; ++k) {
            const AnimationEvent& e = events[backward ? n - 1 - k : k];
            float local = looping ? Mathf::Clamp(e.time, 0.0f, length) : e.time;
            // At a ping-pong turn the two passes meet: an event sitting there fires once.
            if (pingPong && ((backward && local == length) || (!backward && pass > 0 && local == 0.0f)))
                continue;
            float at = base + (backward ? length - local : local);
            if (at > to || at < from || (at == from && !inclusive)) continue;
            if (!fire(e)) return false;
            if (generation_ != generation || clip->eventsVersion() != version) return false;
        }
    }
    return true;
}

}  // namespace engine
