// tests/engine/math/Matrix4x4Test.cpp
#include <gtest/gtest.h>

#include <type_traits>

#include "tests/engine/math/MathTestUtil.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

// Checks Matrix4x4 as a column-major, trivially copyable type: element layout, TRS building and
// taking apart, inverses, the two projections and LookAt. Vectors are columns, so in a product the
// rightmost matrix acts first. View space looks along +z, and both projections map depth to -1 at
// the near plane and 1 at the far plane. Expected points are worked out by hand, or by going
// through a matrix and its inverse.
static_assert(std::is_trivially_copyable_v<Matrix4x4>);
// Index 12 is column 3 * 4 + row 0. Being a static_assert, this also requires Translate to stay
// constexpr.
static_assert(Matrix4x4::Translate(Vector3(1, 2, 3)).m[12] == 1.0f, "translation lives in column 3");

TEST(Matrix4x4, ColumnMajorLayoutAndAccess) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(5, 6, 7));
    // The call operator takes row, then column, the reverse of the order in which the array is
    // laid out.
    EXPECT_EQ(t(0, 3), 5.0f);
    EXPECT_EQ(t.m[3 * 4 + 1], 6.0f);
    // Transposing moves the translation from the last column to the bottom row, so z is at row 3,
    // column 2.
    EXPECT_EQ(t.Transpose()(3, 2), 7.0f);
    EXPECT_EQ(t.GetPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(Matrix4x4::Identity() * t, t);
    EXPECT_EQ(Matrix4x4::Zero().Determinant(), 0.0f);
}

TEST(Matrix4x4, MultiplyPointVectorAndComposition) {
    // Forward (0, 0, 1) is scaled to (0, 0, 2), yawed to (2, 0, 0) and moved to (3, 2, 3).
    Matrix4x4 trs = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(Vector3::Forward()), Vector3(3, 2, 3)));  // scale, rotate, move
    EXPECT_TRUE(Near(trs.MultiplyPoint(Vector3::Forward()), Vector3(3, 2, 3)));
    // MultiplyVector leaves out the translation but keeps rotation and scale.
    EXPECT_TRUE(Near(trs.MultiplyVector(Vector3::Forward()), Vector3(2, 0, 0)));
    Matrix4x4 composed = Matrix4x4::Translate(Vector3(1, 2, 3)) *
                         Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale(Vector3(2, 2, 2));
    EXPECT_TRUE(Near(trs, composed));
    // Rotation does not change volume, so the determinant is the product of the scales, 2 * 2 * 2
    // = 8.
    EXPECT_NEAR(trs.Determinant(), 8.0f, 1e-4f);
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
    struct Case {
        Vector3 pos;
        Vector3 euler;
        Vector3 scale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, -2, 3}, {10, 20, 30}, {2, 3, 4}},
        {{-5, 0.5f, 8}, {300, 45, 170}, {0.5f, 0.25f, 2}},
        {{0, 0, 10}, {0, 180, 0}, {-1, 1, 1}},  // mirrored
    };
    for (const Case& c : cases) {
        Quaternion rot = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.pos, rot, c.scale);
        EXPECT_TRUE(Near(m * m.Inverse(), Matrix4x4::Identity()));
        EXPECT_TRUE(Near(m.Inverse() * m, Matrix4x4::Identity()));
        Vector3 p(0.3f, -7, 2);
        // Larger tolerance, since the point goes through two transforms and their rounding adds
        // up.
        EXPECT_TRUE(Near(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));

        EXPECT_EQ(m.GetPosition(), c.pos);
        EXPECT_TRUE(Near(m.GetScale(), c.scale));
        EXPECT_TRUE(Near(Matrix4x4::TRS(m.GetPosition(), m.GetRotation(), m.GetScale()), m));
        // The mirrored case skips this direct comparison; the TRS rebuild above still covers its
        // rotation and scale together.
        if (c.scale.x > 0) {
            EXPECT_TRUE(SameRotation(m.GetRotation(), rot));
        }
    }
}

TEST(Matrix4x4, SingularInverseIsZero) {
    // Flattening y makes the determinant 0, so there is no inverse, and the zero matrix stands for
    // that instead of infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Zero().Inverse(), Matrix4x4::Zero());
    // A general (projective) matrix inverts too.
    Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.1f, 100);
    EXPECT_TRUE(Near(p * p.Inverse(), Matrix4x4::Identity()));
}

TEST(Matrix4x4, PerspectiveMapsLeftHandedViewToGlClip) {
    const float fov = 90, aspect = 2, zNear = 1, zFar = 11;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    struct Case {
        Vector3 view, ndc;
    };
    // With a 90-degree vertical field the frustum's half height at distance d is d, half width 2d.
    const Case cases[] = {
        {{0, 0, zNear}, {0, 0, -1}},     {{0, 0, zFar}, {0, 0, 1}},     {{2, 1, zNear}, {1, 1, -1}},
        {{-22, -11, zFar}, {-1, -1, 1}}, {{11, 0, 5.5f}, {1, 0, 0.8f}},
    };
    // MultiplyPoint divides by w. For (11, 0, 5.5), x is 11 / (2 * 5.5) = 1 and z is 12/10 - 22 /
    // (10 * 5.5) = 0.8, which shows that depth is not linear between the planes.
    for (const Case& c : cases) EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-5f));
    // Clip w is the forward distance: points behind the camera get a negative w.
    EXPECT_LT((p * Vector4(0, 0, -1, 1)).w, 0.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToMinusOneToOne) {
    // The box is off centre in y and z, so its middle (0, 2, 5.5) reaches the origin only if the
    // offsets are right as well as the scales.
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 6, 0.5f, 10.5f);
    struct Case {
        Vector3 view, ndc;
    };
    const Case cases[] = {
        {{-4, -2, 0.5f}, {-1, -1, -1}},
        {{4, 6, 10.5f}, {1, 1, 1}},
        {{0, 2, 5.5f}, {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(o.MultiplyPoint(c.view), c.ndc, 1e-5f));
}

TEST(Matrix4x4, LookAtIsTheCameraToWorldPose) {
    Vector3 eye(0, 10, -10), target(0, 0, 0);
    Matrix4x4 pose = Matrix4x4::LookAt(eye, target, Vector3::Up());
    EXPECT_TRUE(Near(pose.GetPosition(), eye));
    EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::Forward()), (target - eye).Normalized()));
    // The camera looks 45 degrees down, so its own up axis tilts forward but must keep a positive
    // y, about 0.707.
    EXPECT_GT(pose.MultiplyVector(Vector3::Up()).y, 0.0f);
    // The view matrix (its inverse) puts the target straight ahead.
    Vector3 inView = pose.Inverse().MultiplyPoint3x4(target);
    // The target lies at the eye's distance along +z, sqrt(100 + 100), about 14.14.
    EXPECT_TRUE(Near(inView, Vector3(0, 0, (target - eye).Magnitude()), 1e-4f));
}
