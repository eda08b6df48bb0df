/*
 * Builds the tweens that drive a Transform's position, rotation and scale. Moves, scales and
 * quaternion turns go through Bound with a getter and a setter, while Euler turns, jumps, paths,
 * shakes and punches have their own TweenPlugin. A plugin takes its arguments when built, reads
 * the start value from the transform in Startup and writes the transform in Apply, so Startup has
 * to come first. The public functions reject a null transform through Check and then return an
 * empty Tween.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

bool Check(Transform* t, const char* shortcut) {
    if (t) return true;
    Log::Error(std::string(shortcut) + ": the transform is null");
    return false;
}

// The getter and setter hold the raw transform pointer, so the SetTarget call matters: it links
// the tween to the object they use.
template <class Getter, class Setter, class T>
Tween Bound(Transform* t, Getter getter, Setter setter, const T& end, float duration) {
    return Tweens::To(std::move(getter), std::move(setter), end, duration).SetTarget(t);
}

/// Euler angles, each axis the short way unless relative.
class EulerPlugin final : public TweenPlugin {
public:
    // Whether `end` means target angles or an amount to turn is not known yet; it is kept as
    // given_ until Startup receives the relative flag.
    EulerPlugin(Transform* t, bool local, const Vector3& end) : t_(t), local_(local), given_(end) {}
    void Startup(bool relative) override {
        start_ = local_ ? t_->localEulerAngles() : t_->eulerAngles();
        if (relative) {
            // Taken unreduced, so 360 makes a full turn, where DeltaAngle would turn it into 0.
            change_ = given_;
        } else {
            // From 350 to 10 the change is +20, so the angle runs 350..370 instead of going back
            // through 180.
            change_ = {Mathf::DeltaAngle(start_.x, given_.x), Mathf::DeltaAngle(start_.y, given_.y),
                       Mathf::DeltaAngle(start_.z, given_.z)};
        }
        // Keeps the angles as the caller gave them. In the 350 to 10 case end_ is 10 while start_
        // + change_ is 370: the same rotation, without rounding from the sum.
        end_ = relative ? start_ + given_ : given_;
    }
    void Apply(float, float e, int loop) override {
        // The exact comparison works because eases return exactly 1 at the end. Values above 1
        // from an overshooting ease still extrapolate past the target.
        Vector3 v = e == 1.0f ? end_ : start_ + change_ * e;
        // Each later loop starts where the one before ended: with a change of 20, loop 2 adds 40.
        if (loop > 0) v += change_ * static_cast<float>(loop);
        const Quaternion q = Quaternion::Euler(v);
        if (local_)
            t_->set_localRotation(q);
        else
            t_->set_rotation(q);
    }

private:
    Transform* t_;
    bool local_;
    Vector3 given_, start_, change_, end_;
};

// Travel along the straight line follows the eased e, but the hops follow plain t, so an ease
// alters the travel and leaves the hop timing even.
class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(Transform* t, const Vector3& end, float power, int jumps)
        : t_(t), given_(end), power_(power), jumps_(std::max(1, jumps)) {}
    void Startup(bool relative) override {
        start_ = t_->position();
        end_ = relative ? start_ + given_ : given_;
    }
    void Apply(float t, float e, int loop) override {
        Vector3 offset = (end_ - start_) * static_cast<float>(loop);
        // Tests t and not e, since an overshooting ease such as OutBack passes 1 before the tween
        // is over and would end the last hop early.
        if (t >= 1.0f) {
            t_->set_position(end_ + offset);
            return;
        }
        // Progress within the current hop. With 3 jumps and t = 0.5 the product is 1.5, so hop is
        // 0.5: the top of the second hop.
        const float hop = t * static_cast<float>(jumps_) - std::floor(t * static_cast<float>(jumps_));
        Vector3 p = start_ + (end_ - start_) * e + offset;
        // 4h(1 - h) is 0 at both ends of a hop and 1 in its middle, so power_ is the height above
        // the line.
        p.y += power_ * 4.0f * hop * (1.0f - hop);
        t_->set_position(p);
    }

private:
    Transform* t_;
    Vector3 given_, start_, end_;
    float power_;
    int jumps_;
};

// Turns eased progress into a distance along the path, so that unevenly spaced points do not
// change how fast it moves from one segment to the next.
class PathPlugin final : public TweenPlugin {
public:
    PathPlugin(Transform* t, std::vector<Vector3> points, PathType type)
        : t_(t), points_(std::move(points)), type_(type) {}
    // Changes points_ in place, so it must work on the caller's list: a second call would shift or
    // extend the already extended one.
    void Startup(bool relative) override {
        const Vector3 start = t_->position();
        if (relative)
            for (auto& p : points_) p += start;
        // Comes after the relative shift, because the start is already a world position and must
        // not be moved by itself.
        points_.insert(points_.begin(), start);
        lengths_.assign(points_.size(), 0.0f);  // lengths_[i]: distance along the path to point i
        // Needs the start in the list, as the first segment runs from it. Segments of length 3 and
        // 4 give lengths_ 0, 3, 7.
        for (size_t i = 1; i < points_.size(); ++i) lengths_[i] = lengths_[i - 1] + SegmentLength(i - 1);
    }
    void Apply(float, float e, int) override {
        // Unlike the other plugins, an overshooting ease is held at the ends here, since there is
        // no path beyond them.
        if (e >= 1.0f || points_.size() < 2) {
            t_->set_position(points_.back());
            return;
        }
        const float total = lengths_.back();
        // A total of 0 means that all points coincide, so there is no distance to divide up.
        if (e <= 0.0f || total <= 0.0f) {
            t_->set_position(points_.front());
            return;
        }
        const float d = e * total;
        // Finds the first point farther along than d, then steps back to the start of its segment.
        // With lengths_ 0, 3, 7 and d = 5 the search gives 2, so i becomes 1 and u is (5 - 3) / 4
        // = 0.5.
        size_t i =
            static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
        // The upper limit keeps i + 1 a valid index when d rounds up to the full length and the
        // search runs off the end.
        i = std::clamp<size_t>(i, 1, points_.size() - 1) - 1;
        const float seg = lengths_[i + 1] - lengths_[i];
        // Repeated points make a segment of length 0; u = 1 then avoids the division and picks its
        // far end. On a curve u is the curve parameter and not a true distance, so speed can vary
        // a little within a segment.
        const float u = seg > 0 ? (d - lengths_[i]) / seg : 1.0f;
        t_->set_position(Point(i, u));
    }

private:
    Vector3 Point(size_t i, float u) const {
        const Vector3& p1 = points_[i];
        const Vector3& p2 = points_[i + 1];
        if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
        // The first and last segments lack an outer neighbour, so their own end point stands in
        // for it. At u = 0 the formula gives p1 and at u = 1 it gives p2, which is why the curve
        // passes through each point.
        const Vector3& p0 = i > 0 ? points_[i - 1] : p1;
        const Vector3& p3 = i + 2 < points_.size() ? points_[i + 2] : p2;
        const float u2 = u * u, u3 = u2 * u;
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    }
    float SegmentLength(size_t i) const {
        if (type_ == PathType::Linear) return (points_[i + 1] - points_[i]).Magnitude();
        constexpr int kSamples = 10;  // a curved segment's length, by its chords
        float length = 0;
        Vector3 prev = points_[i];
        for (int s = 1; s <= kSamples; ++s) {
            Vector3 p = Point(i, static_cast<float>(s) / kSamples);
            length += (p - prev).Magnitude();
            prev = p;
        }
        return length;
    }

    Transform* t_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;
    PathType type_;
};

enum class Channel { Position, Rotation, Scale };

/// Common part of shake and punch: an offset over time added to the local start value.
class OffsetPlugin : public TweenPlugin {
public:
    OffsetPlugin(Transform* t, Channel channel) : t_(t), channel_(channel) {}
    // Saves all three local values, though Apply uses just the one for its channel. The relative
    // flag has no effect, as the offset is always added to the start.
    void Startup(bool) override {
        startPosition_ = t_->localPosition();
        startRotation_ = t_->localRotation();
        startScale_ = t_->localScale();
    }
    void Apply(float, float e, int) override {
        // A zero offset at the ends and beyond brings the transform back to its start value
        // exactly, whatever Offset would return there.
        const Vector3 o = e <= 0.0f || e >= 1.0f ? Vector3::Zero() : Offset(e);
        switch (channel_) {
            case Channel::Position:
                t_->set_localPosition(startPosition_ + o);
                break;
            case Channel::Rotation:
                // The offset stands on the right of the product, so it turns about the object's
                // own axes as they were at the start.
                t_->set_localRotation(startRotation_ * Quaternion::Euler(o));
                break;
            case Channel::Scale:
                t_->set_localScale(startScale_ + o);
                break;
        }
    }

protected:
    virtual Vector3 Offset(float e) const = 0;

private:
    Transform* t_;
    Channel channel_;
    Vector3 startPosition_, startScale_;
    Quaternion startRotation_;
};

class ShakePlugin final : public OffsetPlugin {
public:
    // Draws the whole shake once, so every later Apply reads the same path. A vibrato of 10 over
    // 0.5 s gives 5 moves and 6 entries; at least 2 moves are made so that one entry between the
    // two zeros can be filled.
    ShakePlugin(Transform* t, Channel channel, float duration, const Vector3& strength, int vibrato,
                float randomness, bool fadeOut)
        : OffsetPlugin(t, channel) {
        // Moves at `vibrato` per second, each turned back by up to `randomness` degrees.
        const int moves = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
        randomness = std::clamp(randomness, 0.0f, 180.0f);
        offsets_.assign(static_cast<size_t>(moves) + 1, Vector3::Zero());
        Vector3 dir = Random::OnUnitSphere();
        for (int i = 1; i < moves; ++i) {
            // With 5 moves the factors are 0.8, 0.6, 0.4 and 0.2.
            const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(moves) : 1.0f;
            // Strength scales each axis separately, so a strength of (1, 0, 0) shakes along x
            // only.
            offsets_[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * fade;
            // The cross product is perpendicular to dir, so turning about it swings the reversed
            // direction by the full drawn angle. A randomness of 0 leaves a plain back and forth
            // on one line.
            Vector3 axis = Vector3::Cross(dir, Random::OnUnitSphere());
            dir = Quaternion::AngleAxis(Random::Range(-randomness, randomness), axis) * -dir;
        }
    }

private:
    Vector3 Offset(float e) const override {
        const float x = e * static_cast<float>(offsets_.size() - 1);
        // Capped so that i + 1 stays inside the list. With 6 entries and e = 0.3, x is 1.5, which
        // gives the midpoint of entries 1 and 2.
        const size_t i = std::min(static_cast<size_t>(x), offsets_.size() - 2);
        const float u = x - static_cast<float>(i);
        return offsets_[i] + (offsets_[i + 1] - offsets_[i]) * u;
    }
    std::vector<Vector3> offsets_;  ///< Zero at both ends.
};

class PunchPlugin final : public OffsetPlugin {
public:
    // swings_ counts half waves of the sine, never fewer than 1, so a very short punch still
    // moves: 10 per second over 0.02 s would round to 0.
    PunchPlugin(Transform* t, Channel channel, const Vector3& punch, float duration, int vibrato,
                float elasticity)
        : OffsetPlugin(t, channel),
          punch_(punch),
          swings_(std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)))),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

private:
    Vector3 Offset(float e) const override {
        // Damped swings: out by the punch, back past the start by `elasticity` of each swing.
        float s = std::sin(Mathf::PI * static_cast<float>(swings_) * e);
        // Only the backward half waves are scaled. With 2 swings, e = 0.25 gives 0.75 of the
        // punch, and e = 0.75 gives -0.25 times elasticity_; an elasticity of 0 flattens that
        // return to nothing.
        if (s < 0) s *= elasticity_;
        return punch_ * ((1.0f - e) * s);
    }
    Vector3 punch_;
    int swings_;
    float elasticity_;
};

// The duration is passed twice: first as the tween's length, then to the plugin, which derives its
// number of moves from it.
Tween Shake(const char* name, Transform* t, Channel channel, float duration, const Vector3& strength,
            int vibrato, float randomness, bool fadeOut) {
    if (!Check(t, name)) return {};
    return Tweens::Make<ShakePlugin>(duration, t, channel, duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(t)
        .SetEase(Ease::Linear);
}

Tween Punch(const char* name, Transform* t, Channel channel, const Vector3& punch, float duration,
            int vibrato, float elasticity) {
    if (!Check(t, name)) return {};
    // Linear is set before the handle is returned, so a SetEase by the caller comes later and
    // wins.
    return Tweens::Make<PunchPlugin>(duration, t, channel, punch, duration, vibrato, elasticity)
        .SetTarget(t)
        .SetEase(Ease::Linear);
}

}  // namespace

Tween DOMove(Transform* t, const Vector3& end, float duration) {
    if (!Check(t, "DOMove")) return {};
    return Bound(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->set_position(v); }, end, duration);
}

Tween DOLocalMove(Transform* t, const Vector3& end, float duration) {
    if (!Check(t, "DOLocalMove")) return {};
    return Bound(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->set_localPosition(v); }, end,
        duration);
}

Tween DOScale(Transform* t, const Vector3& end, float duration) {
    if (!Check(t, "DOScale")) return {};
    return Bound(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->set_localScale(v); }, end, duration);
}

// Leaves the null check to the vector overload, which logs under the same name.
Tween DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3(end, end, end), duration);
}

Tween DORotate(Transform* t, const Vector3& endEuler, float duration) {
    if (!Check(t, "DORotate")) return {};
    return Tweens::Make<EulerPlugin>(duration, t, false, endEuler).SetTarget(t);
}

Tween DOLocalRotate(Transform* t, const Vector3& endEuler, float duration) {
    if (!Check(t, "DOLocalRotate")) return {};
    return Tweens::Make<EulerPlugin>(duration, t, true, endEuler).SetTarget(t);
}

Tween DORotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    if (!Check(t, "DORotateQuaternion")) return {};
    return Bound(
        t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->set_rotation(q); }, end, duration);
}

Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    if (!Check(t, "DOLocalRotateQuaternion")) return {};
    return Bound(
        t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->set_localRotation(q); }, end,
        duration);
}

Tween DOJump(Transform* t, const Vector3& end, float jumpPower, int jumps, float duration) {
    if (!Check(t, "DOJump")) return {};
    return Tweens::Make<JumpPlugin>(duration, t, end, jumpPower, jumps).SetTarget(t);
}

Tween DOPath(Transform* t, std::vector<Vector3> points, float duration, PathType type) {
    if (!Check(t, "DOPath")) return {};
    // Refused here because the plugin puts the start into its own list, so an empty path would
    // look like a path of one point.
    if (points.empty()) {
        Log::Error("DOPath: the path has no points");
        return {};
    }
    return Tweens::Make<PathPlugin>(duration, t, std::move(points), type).SetTarget(t);
}

Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake("DOShakePosition", t, Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    // The same strength on all axes does not mean equal movement on each; the random direction
    // still decides the share of each axis.
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake("DOShakeRotation", t, Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Shake("DOShakeScale", t, Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch("DOPunchPosition", t, Channel::Position, punch, duration, vibrato, elasticity);
}

Tween DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch("DOPunchRotation", t, Channel::Rotation, punch, duration, vibrato, elasticity);
}

Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The name serves only the null error text; the channel selects which local value is moved.
    return Punch("DOPunchScale", t, Channel::Scale, punch, duration, vibrato, elasticity);
}

}  // namespace engine
