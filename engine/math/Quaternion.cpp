// engine/math/Quaternion.cpp
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

/// Degrees wrapped into [0, 360); values a hair below 360 and negative zero come out as 0.
float WrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    if (d >= 360.0 - 1e-4) d = 0.0;
    return static_cast<float>(d) + 0.0f;
}

/// Rotation whose local axes are the given orthonormal right, up and forward vectors.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    glm::mat3 m(right.x, right.y, right.z, up.x, up.y, up.z, forward.x, forward.y, forward.z);
    glm::quat q = glm::quat_cast(m);
    return Quaternion(q.x, q.y, q.z, q.w).Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    // The rotation matrix of Ry * Rx * Rz has m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z).
    Quaternion q = Normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    double m12 = 2.0 * (qy * qz - qw * qx);
    double sinX = std::clamp(-m12, -1.0, 1.0);
    double ex = std::asin(sinX);
    double ey, ez;
    if (std::abs(sinX) < 0.9999995) {
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z is folded into y.
        ez = 0.0;
        ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    double half = angleDegrees * kDeg2Rad * 0.5;
    auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 right = Vector3::Cross(up, f);
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(a, Vector3::Right());
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::Up());
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion qa = a.Normalized();
    Quaternion qb = b.Normalized();
    double cosTheta = Dot(qa, qb);
    if (cosTheta < 0.0) {  // q and -q are the same rotation: take the shorter arc
        qb = Negated(qb);
        cosTheta = -cosTheta;
    }
    double wa, wb;
    if (cosTheta > 0.9995) {
        // Nearly the same rotation: sin(theta) is too small to divide by, a straight line is exact enough.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(cosTheta);
        double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    Quaternion r(static_cast<float>(wa * qa.x + wb * qb.x), static_cast<float>(wa * qa.y + wb * qb.y),
                 static_cast<float>(wa * qa.z + wb * qb.z), static_cast<float>(wa * qa.w + wb * qb.w));
    return r.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion qa = a.Normalized();
    Quaternion qb = b.Normalized();
    if (Dot(qa, qb) < 0.0f) qb = Negated(qb);
    Quaternion r(qa.x + (qb.x - qa.x) * t, qa.y + (qb.y - qa.y) * t, qa.z + (qb.z - qa.z) * t,
                 qa.w + (qb.w - qa.w) * t);
    return r.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqr = Dot(q, q);
    if (sqr == 0.0f) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // 4 * atan2(|a - b|, |a + b|) is twice the angle between the unit 4D vectors, and unlike
    // acos(dot) it stays exact for nearly equal rotations.
    double qa[4] = {a.x, a.y, a.z, a.w}, qb[4] = {b.x, b.y, b.z, b.w};
    double la = 0.0, lb = 0.0, dot = 0.0;
    for (int i = 0; i < 4; ++i) {
        la += qa[i] * qa[i];
        lb += qb[i] * qb[i];
        dot += qa[i] * qb[i];
    }
    if (la == 0.0 || lb == 0.0) return 0.0f;
    double sign = dot < 0.0 ? -1.0 : 1.0;  // q and -q are the same rotation
    la = std::sqrt(la);
    lb = std::sqrt(lb) * sign;
    double diff = 0.0, sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        double u = qa[i] / la, v = qb[i] / lb;
        diff += (u - v) * (u - v);
        sum += (u + v) * (u + v);
    }
    return static_cast<float>(4.0 * std::atan2(std::sqrt(diff), std::sqrt(sum)) * kRad2Deg);
}

Quaternion Quaternion::Normalized() const {
    double sqr = static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z +
                 static_cast<double>(w) * w;
    if (sqr < 1e-12) return Identity();
    if (sqr == 1.0) return *this;
    double inv = 1.0 / std::sqrt(sqr);
    return {static_cast<float>(x * inv), static_cast<float>(y * inv), static_cast<float>(z * inv),
            static_cast<float>(w * inv)};
}

}  // namespace engine
