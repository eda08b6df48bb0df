// engine/tween/TransformTweens.h
#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// How DOPath runs through its points.
enum class PathType {
    Linear,      ///< Straight segments at constant speed.
    CatmullRom,  ///< A smooth curve through every point.
};

// Tween shortcuts on a transform. Each targets the transform and is linked to it: it dies
// with it, and Tweens::Kill(transform) ends it. Start values are read when the tween starts.
// A null transform gives a dead tween and an error in the log.

Tween DOMove(Transform* transform, const Vector3& end, float duration);       ///< World position.
Tween DOLocalMove(Transform* transform, const Vector3& end, float duration);  ///< Local position.
Tween DOScale(Transform* transform, const Vector3& end, float duration);      ///< Local scale.
Tween DOScale(Transform* transform, float end, float duration);               ///< Uniform local scale.
/// World rotation to Euler angles (degrees), each axis the short way round; relative angles
/// (SetRelative) turn by that much, so 360 is a full turn.
Tween DORotate(Transform* transform, const Vector3& endEuler, float duration);
Tween DOLocalRotate(Transform* transform, const Vector3& endEuler, float duration);
/// Spherical interpolation to the rotation.
Tween DORotateQuaternion(Transform* transform, const Quaternion& end, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, const Quaternion& end, float duration);
/// World position to `end` in `jumps` hops rising `jumpPower` above the straight line.
Tween DOJump(Transform* transform, const Vector3& end, float jumpPower, int jumps, float duration);
/// World position from where it is through the points.
Tween DOPath(Transform* transform, std::vector<Vector3> points, float duration,
             PathType type = PathType::Linear);

// Shakes and punches move the local value about its start and end on it exactly. They run with
// linear easing (set another after the call if wanted). `vibrato`: moves per second;
// `randomness` (0..180 degrees): how far each move may turn from straight back.
Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
/// Strength in degrees per axis.
Tween DOShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
/// A push by `punch` that springs back, overshooting by `elasticity` (0..1) of each swing.
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
/// Punch in Euler degrees.
Tween DOPunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1);

}  // namespace engine
