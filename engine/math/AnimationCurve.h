// engine/math/AnimationCurve.h
#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

/// One point of an AnimationCurve. Tangents are slopes (value per unit of time) on the way into and
/// out of the key; an infinite tangent makes the segment hold its start value (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend constexpr bool operator==(const Keyframe& a, const Keyframe& b) {
        return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent &&
               a.outTangent == b.outTangent;
    }
};

/// How a curve is continued before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

/// A value over time: cubic Hermite segments between keys sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Takes the keys in any order and sorts them by time (stable, so equal times keep their order);
    /// keys whose time is not finite are dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1); a single key when t0 equals t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1) with flat tangents at both ends; a single key when t0 equals t1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    /// The curve's value at t: 0 without keys, the key's value with one key; outside the keys the
    /// wrap modes apply. Does not allocate.
    float Evaluate(float t) const;

    /// Inserts the key in time order and returns its index; -1 (and no change) when a key already
    /// sits at that time or the time is not finite.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces the key at index and re-sorts; returns the key's new index, or -1 (and no change) when
    /// the index is out of range or another key sits at the new time.
    int MoveKey(int index, const Keyframe& key);
    /// Removes the key at index; false when the index is out of range.
    bool RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Replaces all keys, sorting them by time and dropping those whose time is not finite.
    void SetKeys(std::vector<Keyframe> keys);
    /// The number of keys.
    int length() const { return static_cast<int>(keys_.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
