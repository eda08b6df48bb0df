/*
 * Changes, measures, searches and animates engine transforms through stateless static helpers. The
 * one-axis setters read the current vector, replace one component and write the whole vector back,
 * while the distance overloads reduce their argument to a world point. Most tween shortcuts
 * capture their start state when called and hand a lambda to Unit, which feeds it a value running
 * from 0 to 1. The two speed-based moves instead turn a distance into a duration for the engine's
 * own move tweens. The transform acted on is dereferenced without a check, so it must not be null.
 */
#include "game/foundation/TransformExtensionMethods.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void TransformExtensionMethods::SetPositionX(Transform* t, float x) {
    Vector3 p = t->position();
    t->set_position({x, p.y, p.z});
}
void TransformExtensionMethods::SetPositionY(Transform* t, float y) {
    Vector3 p = t->position();
    t->set_position({p.x, y, p.z});
}
void TransformExtensionMethods::SetPositionZ(Transform* t, float z) {
    Vector3 p = t->position();
    t->set_position({p.x, p.y, z});
}
void TransformExtensionMethods::SetPositionXZ(Transform* t, float x, float z) {
    t->set_position({x, t->position().y, z});
}
void TransformExtensionMethods::SetPositionXZ(Transform* t, const Vector3& v) {
    SetPositionXZ(t, v.x, v.z);
}
void TransformExtensionMethods::SetLocalPositionX(Transform* t, float x) {
    Vector3 p = t->localPosition();
    t->set_localPosition({x, p.y, p.z});
}
void TransformExtensionMethods::SetLocalPositionY(Transform* t, float y) {
    Vector3 p = t->localPosition();
    t->set_localPosition({p.x, y, p.z});
}
void TransformExtensionMethods::SetLocalPositionZ(Transform* t, float z) {
    Vector3 p = t->localPosition();
    t->set_localPosition({p.x, p.y, z});
}
void TransformExtensionMethods::SetLocalEulerAngleX(Transform* t, float x) {
    Vector3 e = t->localEulerAngles();
    t->set_localEulerAngles({x, e.y, e.z});
}
void TransformExtensionMethods::SetLocalEulerAngleY(Transform* t, float y) {
    Vector3 e = t->localEulerAngles();
    t->set_localEulerAngles({e.x, y, e.z});
}
void TransformExtensionMethods::SetLocalEulerAngleZ(Transform* t, float z) {
    Vector3 e = t->localEulerAngles();
    t->set_localEulerAngles({e.x, e.y, z});
}
void TransformExtensionMethods::SetLocalScaleX(Transform* t, float x) {
    Vector3 s = t->localScale();
    t->set_localScale({x, s.y, s.z});
}
void TransformExtensionMethods::SetLocalScaleY(Transform* t, float y) {
    Vector3 s = t->localScale();
    t->set_localScale({s.x, y, s.z});
}
void TransformExtensionMethods::SetLocalScaleZ(Transform* t, float z) {
    Vector3 s = t->localScale();
    t->set_localScale({s.x, s.y, z});
}
void TransformExtensionMethods::SetUniformLocalScale(Transform* t, float s) {
    t->set_localScale({s, s, s});
}
// Both values are taken in world space, so the two transforms may have different parents; the
// target's scale is not read.
void TransformExtensionMethods::CopyPositionRotation(Transform* t, const Transform* target) {
    t->SetPositionAndRotation(target->position(), target->rotation());
}
void TransformExtensionMethods::TranformLocalReset(Transform* t) {
    t->set_localEulerAngles(Vector3::Zero());
    t->set_localPosition(Vector3::Zero());
    t->set_localScale(Vector3::One());
}
void TransformExtensionMethods::TranformWorldReset(Transform* t) {
    t->set_rotation(Quaternion::Identity());
    t->set_position(Vector3::Zero());
    t->set_localScale(Vector3::One());
}
Quaternion TransformExtensionMethods::WorldToLocalRotationInParent(const Transform* t, const Quaternion& world) {
    if (!t->parent()) return world;
    // Solves parent * local = world for local, so the inverse must stand on the left. With a
    // parent turned 90 degrees about y and a world rotation of 120 degrees about y, the result is
    // 30 degrees.
    return t->parent()->rotation().Inverse() * world;
}
Vector3 TransformExtensionMethods::GetForwardPosition(const Transform* t, float distance) {
    return t->position() + t->forward() * distance;
}
Vector3 TransformExtensionMethods::GetForwardLocalPostion(const Transform* t, float distance) {
    return t->localPosition() + t->forward() * distance;
}

float TransformExtensionMethods::DistanceTo(const Transform* t, const Transform* other) {
    return DistanceTo(t, other->position());
}
float TransformExtensionMethods::DistanceTo(const Transform* t, const engine::GameObject* other) {
    return DistanceTo(t, other->transform());
}
float TransformExtensionMethods::DistanceTo(const Transform* t, const engine::Component* other) {
    return DistanceTo(t, other->transform());
}
float TransformExtensionMethods::DistanceTo(const Transform* t, const Vector3& point) {
    return Vector3::Distance(t->position(), point);
}
// Depth is dropped on both sides: from (0, 0, 5) to (3, 4, 9) the result is 5.
float TransformExtensionMethods::DistanceTo_XY(const Transform* t, const Vector3& point) {
    Vector3 p = t->position();
    return Vector3::Distance({p.x, p.y, 0}, {point.x, point.y, 0});
}
// Height is dropped on both sides: from (0, 7, 0) to (3, 1, 4) the result is 5.
float TransformExtensionMethods::DistanceTo_XZ(const Transform* t, const Vector3& point) {
    Vector3 p = t->position();
    return Vector3::Distance({p.x, 0, p.z}, {point.x, 0, point.z});
}
// The point must be given in the space of the transform's parent, since it is compared with the
// local position.
float TransformExtensionMethods::LocalDistanceTo_XZ(const Transform* t, const Vector3& point) {
    Vector3 p = t->localPosition();
    return Vector3::Distance({p.x, 0, p.z}, {point.x, 0, point.z});
}
float TransformExtensionMethods::SqrDistanceTo(const Transform* t, const Transform* other) {
    return SqrDistanceTo(t, other->position());
}
float TransformExtensionMethods::SqrDistanceTo(const Transform* t, const engine::GameObject* other) {
    return SqrDistanceTo(t, other->transform());
}
float TransformExtensionMethods::SqrDistanceTo(const Transform* t, const engine::Component* other) {
    return SqrDistanceTo(t, other->transform());
}
// Saves the square root, so compare the result with a squared range: an offset of (3, 4, 0) gives
// 25, to be tested against 5 * 5.
float TransformExtensionMethods::SqrDistanceTo(const Transform* t, const Vector3& point) {
    Vector3 d = t->position() - point;
    return Vector3::Dot(d, d);
}

Transform* TransformExtensionMethods::FindParent(const Transform* t, std::string_view name) {
    // Starts at the parent, so the transform itself is not a match even when it has the name.
    for (Transform* p = t->parent(); p; p = p->parent())
        if (p->gameObject()->name() == name) return p;
    return nullptr;
}

Transform* TransformExtensionMethods::FindChildDeep(Transform* t, std::string_view name) {
    if (t->gameObject()->name() == name) return t;
    // Each child's whole subtree is searched before the next child, so a deep match under the
    // first child wins over a direct second child.
    for (Transform* child : t->children())
        if (Transform* found = FindChildDeep(child, name)) return found;
    return nullptr;
}

namespace {
void CollectNamed(Transform* t, std::string_view name, std::vector<Transform*>& out) {
    for (Transform* child : t->children()) {
        if (child->gameObject()->name() == name) out.push_back(child);
        // Goes on below a match too, so nested objects with the same name are all collected, the
        // outer one before the inner.
        CollectNamed(child, name, out);
    }
}
}  // namespace

std::vector<Transform*> TransformExtensionMethods::FindChildrenDeep(Transform* t, std::string_view name) {
    std::vector<Transform*> out;
    CollectNamed(t, name, out);
    return out;
}

std::string TransformExtensionMethods::HierarchyName(const Transform* t) {
    std::string path = t->gameObject()->name();
    // Each ancestor is put in front: for C under B under A the path grows from "C" to "B/C" to
    // "A/B/C".
    for (const Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

namespace {
/// A float tween 0 → 1 over `time` whose every step calls `apply` with the value; it dies
/// with `target`.
template <class Apply>
engine::Tween Unit(engine::Object* target, float time, Apply apply) {
    // The getter is a constant 0, so the tween holds only progress; the real start value lives in
    // the lambda passed as apply.
    return engine::Tweens::To([] { return 0.0f; }, std::move(apply), 1.0f, time).SetTarget(target);
}

// Applies a fraction of the turn between the two directions to from: for directions 90 degrees
// apart, t = 0.5 turns it by 45 degrees. The result keeps the length of from.
Vector3 SlerpDirection(const Vector3& from, const Vector3& to, float t) {
    Quaternion turn = Quaternion::Slerp(Quaternion::Identity(), Quaternion::FromToRotation(from, to), t);
    return turn * from;
}
}  // namespace

engine::Tween TransformExtensionMethods::DODirection(Transform* t, const Vector3& direction, float time) {
    Vector3 start = t->forward();
    return Unit(t, time, [t, start, direction](float v) {
        // The clamp stops a progress value outside 0 to 1 from turning past either end. The
        // rotation is then rebuilt from the forward vector alone, so the roll at the start is not
        // carried along.
        Vector3 forward = SlerpDirection(start, direction, engine::Mathf::Clamp01(v));
        t->set_rotation(Quaternion::LookRotation(forward));
    });
}

engine::Tween TransformExtensionMethods::DOScaleSin(Transform* t, const Vector3& scale, float time) {
    Vector3 start = t->localScale();
    return Unit(t, time, [t, start, scale](float v) {
        // Half a sine wave: k is 0 at v = 0, 1 at v = 0.5 and 0 again at v = 1. From scale 1 to
        // 1.5, v = 0.25 gives k of about 0.707 and a scale of about 1.35. The outer clamp removes
        // the tiny negative value rounding can leave at the end.
        float k = engine::Mathf::Clamp01(std::sin(engine::Mathf::Clamp01(v) * engine::Mathf::PI));
        t->set_localScale(start + (scale - start) * k);
    });
}

engine::Tween TransformExtensionMethods::DOScaleByCurve(Transform* t, const engine::AnimationCurve& curve, float time) {
    // The curve is captured by copy because the tween outlives this call. Its value is the scale
    // itself, not a factor on the scale at the start.
    return Unit(t, time, [t, curve](float v) {
        float s = curve.Evaluate(v);
        t->set_localScale({s, s, s});
    });
}

engine::Tween TransformExtensionMethods::DOAnchoredMove(engine::RectTransform* t, const engine::Vector2& position,
                                                       float time) {
    engine::Vector2 start = t->anchoredPosition();
    return Unit(t, time, [t, start, position](float v) {
        t->set_anchoredPosition(engine::Vector2::Lerp(start, position, v));
    });
}

engine::Tween TransformExtensionMethods::DOAnchored3DMove(engine::RectTransform* t, const Vector3& position,
                                                         float time) {
    // The start mixes two sources, x and y from the anchored position and z from the local
    // position, matching how each step writes them back.
    Vector3 start{t->anchoredPosition().x, t->anchoredPosition().y, t->localPosition().z};
    return Unit(t, time, [t, start, position](float v) {
        Vector3 p = Vector3::Lerp(start, position, v);
        t->set_anchoredPosition({p.x, p.y});
        // This rereads the local position and replaces only z, so the x and y just set through the
        // anchor stay.
        SetLocalPositionZ(t, p.z);
    });
}

engine::Tween TransformExtensionMethods::DOMoveByTransform(Transform* t, Transform* destination, float time) {
    Vector3 start = t->position();
    // Held as a Ref so that a destination destroyed during the tween reads as null; the steps
    // after that leave the transform where it is.
    engine::Ref<Transform> dest(destination);
    return Unit(t, time, [t, start, dest](float v) {
        // The start stays fixed while the goal is read anew, so at v = 1 the transform lands on
        // the destination's position at that moment.
        if (Transform* d = dest.get()) t->set_position(Vector3::Lerp(start, d->position(), v));
    });
}

namespace {

/// Distance over speed; a speed that is not above 0 would last for ever (or go back in time):
/// the move then takes no time, with a warning.
float DurationAtSpeed(float distance, float speed, std::string_view what) {
    // A distance of 10 at speed 4 takes 2.5 seconds. NaN fails the comparison and infinity fails
    // isfinite, so both also take the warning path.
    if (speed > 0 && std::isfinite(speed)) return distance / speed;
    engine::Log::Warning(std::string(what) + ": speed " + std::to_string(speed) + " is not above 0; moving at once");
    return 0;
}

}  // namespace

engine::Tween TransformExtensionMethods::DOMoveBySpeed(Transform* t, const Vector3& position, float speed) {
    // The duration is fixed here from the current distance; moving the transform by other means
    // later does not change it.
    return engine::DOMove(t, position, DurationAtSpeed(Vector3::Distance(t->position(), position), speed, "DOMoveBySpeed"));
}

engine::Tween TransformExtensionMethods::DOLocalMoveBySpeed(Transform* t, const Vector3& position, float speed) {
    // Distance and move are both in the parent's space, so speed counts local units per second and
    // a scaled parent changes the speed seen in the world.
    return engine::DOLocalMove(t, position,
                               DurationAtSpeed(Vector3::Distance(t->localPosition(), position), speed, "DOLocalMoveBySpeed"));
}

}  // namespace game
