// engine/math/Matrix4x4.cpp
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {

// glm stores matrices column-major too, so the two layouts copy over byte for byte.
glm::mat4 ToGlm(const Matrix4x4& a) {
    glm::mat4 r;
    std::memcpy(&r[0][0], a.m, sizeof a.m);
    return r;
}

Matrix4x4 FromGlm(const glm::mat4& a) {
    Matrix4x4 r;
    std::memcpy(r.m, &a[0][0], sizeof r.m);
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::Inverse() const {
    glm::mat4 g = ToGlm(*this);
    // An exactly singular matrix, such as one with a zero scale axis, has no inverse.
    if (glm::determinant(g) == 0.0f) return Zero();
    Matrix4x4 r = FromGlm(glm::inverse(g));
    // A tiny determinant passes the test above but can overflow the division to infinity. NaN
    // input also gets this far, since NaN == 0 is false.
    for (float v : r.m)
        if (!std::isfinite(v)) return Zero();
    return r;
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

// Expects a unit q, as nothing here divides by its length. A 90 degree turn about y has y = w =
// 0.7071, so yy = wy = 0.5, r(0, 0) = 0 and r(0, 2) = 1: forward turns to right.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = Identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 r = Rotate(rot);
    // Scaling the columns equals multiplying by Scale(scale) on the right, so scale acts before
    // rotation.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // View z is positive in front of the camera, so clip w = +z and z is mapped with a positive slope.
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = zFar - zNear;
    // Starts from zero, not Identity, because r(3, 3) must stay 0 for w to equal z.
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives 3 / 3 = 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    r(3, 2) = 1.0f;
    return r;
}

// Opposite bounds must differ, or the divisions fail. For left 0 and right 10, x becomes 0.2 * x -
// 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return TRS(eye, Quaternion::LookRotation(target - eye, up), Vector3::One());
}

Vector3 Matrix4x4::GetScale() const {
    Vector3 s(Vector3(m[0], m[1], m[2]).Magnitude(), Vector3(m[4], m[5], m[6]).Magnitude(),
              Vector3(m[8], m[9], m[10]).Magnitude());
    glm::mat3 upper(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
    // Lengths lose their sign, so a mirror is always charged to x: scale (1, -2, 1) comes back as
    // (-1, 2, 1), and GetRotation supplies the matching half turn.
    if (glm::determinant(upper) < 0.0f) s.x = -s.x;
    return s;
}

// LookRotation normalises, so scale needs no removal; a zero forward column yields identity.
Quaternion Matrix4x4::GetRotation() const {
    // Forward and up fix the rotation; the right column only carries the (possibly mirrored) x scale.
    return Quaternion::LookRotation(Vector3(m[8], m[9], m[10]), Vector3(m[4], m[5], m[6]));
}

}  // namespace engine
