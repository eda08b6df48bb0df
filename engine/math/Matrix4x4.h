// engine/math/Matrix4x4.h
#pragma once
#include <cassert>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 matrix acting on column vectors (M * v), stored column-major: m[col * 4 + row], the layout
/// OpenGL uploads as is. Translation sits in column 3.
struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    /// Element at (row, col); both are checked in debug builds.
    constexpr float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return m[col * 4 + row];
    }
    constexpr float operator()(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return m[col * 4 + row];
    }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
                r.m[col * 4 + row] = sum;
            }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
        return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
                a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
                a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
                a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
    }
    /// Exact element-wise comparison.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i)
            if (a.m[i] != b.m[i]) return false;
        return true;
    }

    /// Transforms a point through the full matrix, dividing by the resulting w (skipped when w is 0).
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
        if (r.w == 0.0f) return {r.x, r.y, r.z};
        return {r.x / r.w, r.y / r.w, r.z / r.w};
    }
    /// Transforms a point through an affine matrix (the bottom row is ignored); faster than MultiplyPoint.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Transforms a direction: the upper 3x3 only, no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = m[col * 4 + row];
        return r;
    }
    /// General inverse; Zero() when the matrix is singular.
    Matrix4x4 Inverse() const;
    float Determinant() const;

    static constexpr Matrix4x4 Translate(const Vector3& v) {
        Matrix4x4 r = Identity();
        r.m[12] = v.x;
        r.m[13] = v.y;
        r.m[14] = v.z;
        return r;
    }
    /// Rotation matrix of a (normalised) quaternion.
    static Matrix4x4 Rotate(const Quaternion& q);
    static constexpr Matrix4x4 Scale(const Vector3& s) {
        Matrix4x4 r;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        r.m[15] = 1.0f;
        return r;
    }
    /// Translate(pos) * Rotate(rot) * Scale(scale): scales, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);

    /// Projection from a left-handed view space (+z forward, y up) to OpenGL clip space: after the divide
    /// x and y run -1..1 across the view and z runs from -1 at near to 1 at far. The caller keeps
    /// 0 < zNear < zFar, a field of view in (0, 180) and a positive aspect (width / height).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    /// Orthographic projection of the same spaces as Perspective: the box maps to -1..1 on every axis.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// The camera-to-world pose of a camera at eye looking at target: its columns are the camera's
    /// right, up and forward axes and eye. Invert it for the view matrix.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    /// The rotation of a translation-rotation-scale matrix, scale removed (see GetScale).
    Quaternion GetRotation() const;
    /// The lengths of the first three columns; x is negative when the matrix mirrors, so that
    /// TRS(GetPosition(), GetRotation(), GetScale()) rebuilds a TRS matrix. Lossy under shear.
    Vector3 GetScale() const;
};

}  // namespace engine
