// engine/math/AnimationCurve.cpp
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Stores keys sorted by time and evaluates the cubic between the two that surround a given time.
// SetKeys, AddKey and MoveKey keep the order and reject non-finite times, and Evaluate's binary
// search depends on both. Evaluate first brings an outside time into the keyed range through Wrap,
// then finds the segment and hands its two keys to Hermite. SetKeys may leave keys with equal
// times, while AddKey refuses to create them.
bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

/// Cubic Hermite between two keys; t lies in [a.time, b.time].
float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    // Guards the division by dt below when two keys share a time.
    if (dt <= 0.0f) return a.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a step
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. With
    // flat tangents, keys (0, 0) and (2, 10) give 5 at t = 1 and 1.5625 at t = 0.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

/// Maps t onto the keyed range [start, end] by the wrap mode.
float Wrap(float t, float start, float end, WrapMode mode) {
    float length = end - start;
    switch (mode) {
        case WrapMode::Loop:
            // With keys from 1 to 3, t = 3.5 loops to 1.5, while the ping-pong case turns back
            // from the end and gives 2.5.
            return start + Mathf::Repeat(t - start, length);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(t - start, length);
        case WrapMode::Clamp:
            break;
    }
    return Mathf::Clamp(t, start, end);
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // A key without a real time has no place on the curve (and would break the ordering).
    std::erase_if(keys_, [](const Keyframe& k) { return !std::isfinite(k.time); });
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero in the slope; the single key keeps the end value v1.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    float slope = (v1 - v0) / (t1 - t0);
    // Only the two tangents facing the segment carry the slope, which makes the cubic a straight
    // line; Hermite does not read the outer ones.
    return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({Keyframe(t0, v), Keyframe(t1, v)});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1 || first.time == last.time) return first.value;
    // NaN compares false with every key time, so the search below would return end() and the
    // segment lookup would read past the keys.
    if (std::isnan(t)) return first.value;
    if (t < first.time)
        t = Wrap(t, first.time, last.time, preWrapMode);
    else if (t > last.time)
        t = Wrap(t, first.time, last.time, postWrapMode);
    // At exactly the last time the search would find no later key. This also means a looping curve
    // gives its last value there, and its first value one whole length later.
    if (t >= last.time) return last.value;
    // The segment [keys[i], keys[i + 1]) holding t: the first key later than t ends it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float time, const Keyframe& k) { return time < k.time; });
    if (next == keys_.begin()) return first.value;
    return Hermite(*(next - 1), *next, t);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    if (at != keys_.end() && at->time == key.time) return -1;
    // Worked out before the insert, which invalidates the iterator.
    auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length() || !std::isfinite(key.time)) return -1;
    // Checked before anything is erased, so a refused move leaves the curve as it was. The key's
    // own slot is skipped, which allows changing its value or tangents at the same time.
    for (int i = 0; i < length(); ++i)
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
    // Erasing first makes the returned index count the remaining keys: with times 0, 1, 2, moving
    // key 0 to 1.5 returns 1.
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    // The rest stay sorted, but the indices of later keys drop by one.
    keys_.erase(keys_.begin() + index);
    return true;
}

}  // namespace engine
