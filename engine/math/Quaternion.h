// engine/math/Quaternion.h
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// A rotation in the left-handed space (x right, y up, z forward). A positive angle about an axis
/// turns clockwise when looking along the axis: 90 degrees about Up takes Forward to Right.
/// Euler angles are in degrees and apply z first, then x, then y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward), angles in degrees.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    Vector3 EulerAngles() const;
    /// Rotation by angle degrees about axis; identity for a zero axis.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    /// Rotation whose Forward is `forward` and whose Up lies as near `up` as it can; identity for
    /// a zero forward. When forward is parallel to up, the shortest rotation from Forward is used.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    /// Shortest rotation taking the direction `from` to the direction `to` (a half turn about an
    /// axis perpendicular to both when they are opposite); identity when either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// Spherical interpolation along the shorter way, t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter way, t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Lerp without clamping t, so t beyond 0..1 carries on past the ends (then normalised).
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from toward to by at most maxDegrees, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static Quaternion Inverse(const Quaternion& q);
    Quaternion Inverse() const { return Inverse(*this); }
    /// Angle in degrees (0..180) of the rotation between a and b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Unit length copy; identity when the quaternion is (near) zero.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    /// Composition: (a * b) * v rotates v by b, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// Rotates the vector.
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
        Vector3 u(q.x, q.y, q.z);
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    /// Exact component-wise comparison; q and -q are the same rotation but compare unequal, so
    /// compare rotations with Angle().
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

}  // namespace engine
