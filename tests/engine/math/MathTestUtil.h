// tests/engine/math/MathTestUtil.h
#pragma once
#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Gives the math tests readable failure output and comparisons with a tolerance. The PrintTo
// overloads live in namespace engine because GoogleTest finds them through the argument's own
// namespace, so a failed EXPECT_EQ prints components rather than raw bytes. The mathtest helpers
// return an AssertionResult, so wrapping them in EXPECT_TRUE shows both values on failure.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace engine

namespace mathtest {

// The tolerance bounds the distance between the points, not each component. A NaN distance fails
// the <= test and is reported as a mismatch.
inline testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tol = 1e-4f) {
    if (engine::Vector3::Distance(a, b) <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

inline testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b, float tol = 1e-4f) {
    if (engine::Vector2::Distance(a, b) <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

/// Same rotation (q and -q count as equal) within tolDegrees.
inline testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                             float tolDegrees = 0.05f) {
    // The tolerance is an angle in degrees, so it means the same for any axis, which a component
    // tolerance would not.
    float angle = engine::Quaternion::Angle(a, b);
    if (angle <= tolDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "Q(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs Q(" << b.x << ", " << b.y
           << ", " << b.z << ", " << b.w << "): " << angle << " degrees apart";
}

inline testing::AssertionResult Near(const engine::Matrix4x4& a, const engine::Matrix4x4& b,
                                     float tol = 1e-4f) {
    // Stops at the first element out of tolerance. The index is column * 4 + row, so element 13 is
    // row 1 of column 3, the y translation.
    for (int i = 0; i < 16; ++i)
        if (std::abs(a.m[i] - b.m[i]) > tol)
            return testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    return testing::AssertionSuccess();
}

}  // namespace mathtest
