/*
 * Compares matrices column by column within a tolerance. A parameterised suite builds one matrix
 * per case from position, Euler angles and scale, then checks its inverse, the order in which the
 * three parts act and the split back into parts. Standalone tests cover dense and singular
 * inversion, storage layout, index checks, validity, the two projections and look-at. Expected
 * values come from Quaternion and Vector3 operations, so an error in those can also show up here.
 */
#include "engine/math/Matrix4x4.h"

#include "support/MathTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    for (int column = 0; column < 4; ++column) {
        EXPECT_NEAR_V(a.GetColumn(column), b.GetColumn(column), tolerance) << "column " << column;
    }
}

// Angles are in degrees. Scale components may be negative but not zero: the suite inverts each
// matrix and requires ValidTRS, which rejects a flattened axis.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

class Matrix4x4Trs : public ::testing::TestWithParam<TrsCase> {
protected:
    Matrix4x4 Build() const {
        const TrsCase c = GetParam();
        return Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    }
};

TEST_P(Matrix4x4Trs, TimesItsInverseIsIdentity) {
    const Matrix4x4 m = Build();
    // In exact arithmetic one order would imply the other. Rounding differs between them, so both
    // products are held to the tolerance.
    ExpectMatrixNear(m * m.Inverse(), Matrix4x4::Identity(), 1e-5f);
    ExpectMatrixNear(m.Inverse() * m, Matrix4x4::Identity(), 1e-5f);
}

TEST_P(Matrix4x4Trs, ScalesThenRotatesThenTranslates) {
    const TrsCase c = GetParam();
    const Matrix4x4 m = Build();
    const Quaternion rotation = Quaternion::Euler(c.euler);
    const Vector3 v{0.5f, -2.0f, 3.0f};
    // For the case at (1, 2, 3) turned 90 degrees about y, v = (0.5, -2, 3) keeps its size, turns
    // to (3, -2, -0.5) and ends at (4, 0, 2.5).
    EXPECT_NEAR_V(m.MultiplyPoint3x4(v), c.position + rotation * Vector3::Scale(c.scale, v), 1e-4f);
    EXPECT_NEAR_V(m.MultiplyPoint(v), c.position + rotation * Vector3::Scale(c.scale, v), 1e-4f);
    // A vector is a direction, so the translation must not reach it.
    EXPECT_NEAR_V(m.MultiplyVector(v), rotation * Vector3::Scale(c.scale, v), 1e-4f);
    const Vector4 asPoint = m * Vector4(v.x, v.y, v.z, 1.0f);
    EXPECT_NEAR_V(Vector3(asPoint), m.MultiplyPoint3x4(v), 1e-5f);
    EXPECT_FLOAT_EQ(asPoint.w, 1.0f);
    // The rightmost factor acts first, so this product spells out scale, rotate, translate. Any
    // other order fails for the cases that combine translation, rotation and uneven scale.
    ExpectMatrixNear(
        m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale), 1e-5f);
}

TEST_P(Matrix4x4Trs, GivesBackItsRotationAndScale) {
    const TrsCase c = GetParam();
    const Matrix4x4 m = Build();
    // Fatal on purpose: the rotation and scale read below mean nothing if the matrix is not a
    // valid TRS.
    ASSERT_TRUE(m.ValidTRS());
    // The sign tells whether the scale mirrors. One negative factor makes it negative, while two
    // would cancel into a plain rotation.
    const float volume = c.scale.x * c.scale.y * c.scale.z;
    // A scale of (1, -3, 1) has volume -3, so (-1, 3, 1) is expected: the magnitudes stay on their
    // axes and the sign moves to x.
    const Vector3 expectedScale{std::copysign(std::fabs(c.scale.x), volume), std::fabs(c.scale.y),
                                std::fabs(c.scale.z)};
    EXPECT_NEAR_V(m.LossyScale(), expectedScale, 1e-5f);
    EXPECT_NEAR_V(Vector3(m.GetColumn(3)), c.position, 0.0f);
    // A reflection is reported on x, so the rotation may differ; rebuilding must not.
    ExpectMatrixNear(Matrix4x4::TRS(c.position, m.Rotation(), m.LossyScale()), m, 1e-5f);
    // With scale (1, -3, 1) the sign moves from y to x, and the rotation takes up a half turn
    // about z to make up for it. Only all-positive scales promise the original rotation.
    if (c.scale.x > 0.0f && c.scale.y > 0.0f && c.scale.z > 0.0f) {
        EXPECT_SAME_ROTATION(m.Rotation(), Quaternion::Euler(c.euler), 1e-3f);
    }
    // A rotation has determinant 1 and a translation adds nothing, so the scale product remains.
    // The tolerance grows with it: 2 * 3 * 0.5 = 3 allows an error of 3e-4.
    EXPECT_NEAR(m.Determinant(), volume, 1e-4f * std::fabs(volume));
}

// From the neutral case to uneven scale, then one mirror on x and one on y. The last case also
// pitches by 90 degrees, where Euler angles lose a degree of freedom.
INSTANTIATE_TEST_SUITE_P(
    Values, Matrix4x4Trs,
    ::testing::Values(TrsCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                      TrsCase{{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                      TrsCase{{-4.0f, 0.5f, 10.0f}, {30.0f, -45.0f, 60.0f}, {2.0f, 3.0f, 0.5f}},
                      TrsCase{{0.0f, -1.0f, 0.0f}, {170.0f, 10.0f, -100.0f}, {-1.0f, 2.0f, 2.0f}},
                      TrsCase{{7.0f, 7.0f, 7.0f}, {90.0f, 0.0f, 0.0f}, {1.0f, -3.0f, 1.0f}}));

TEST(Matrix4x4, InvertsGeneralMatricesAndGivesZeroWhenSingular) {
    // Dense, so that every cofactor term takes part.
    const Matrix4x4 m{{2.0f, 1.0f, 0.5f, 3.0f},
                      {-1.0f, 4.0f, 2.0f, 1.5f},
                      {0.5f, -2.0f, 3.0f, 1.0f},
                      {1.0f, 2.0f, -2.0f, 5.0f}};
    EXPECT_NE(m.Determinant(), 0.0f);
    ExpectMatrixNear(m * m.Inverse(), Matrix4x4::Identity(), 1e-5f);
    // The bottom row of a projection is not 0, 0, 0, 1, so an inverse that assumed an affine
    // matrix would fail here.
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 100.0f);
    ExpectMatrixNear(projection * projection.Inverse(), Matrix4x4::Identity(), 1e-4f);

    Matrix4x4 singular = m;
    // Row 2 becomes twice row 0, which makes the rows dependent. Doubling is exact in floating
    // point, so the test can ask for a determinant of exactly zero.
    singular.SetRow(2, singular.GetRow(0) * 2.0f);
    EXPECT_EQ(singular.Determinant(), 0.0f);
    ExpectMatrixNear(singular.Inverse(), Matrix4x4::Zero(), 0.0f);
}

TEST(Matrix4x4, StoresColumnMajorWithRowColumnAccess) {
    Matrix4x4 m = Matrix4x4::Zero();
    // Row 1, column 3 has the flat index 1 + 3 * 4 = 13. Row-major storage would put it at 7.
    m(1, 3) = 5.0f;
    EXPECT_EQ(m.m13, 5.0f);
    EXPECT_EQ(m[13], 5.0f);
    EXPECT_EQ(m.GetColumn(3).y, 5.0f);
    EXPECT_EQ(m.GetRow(1).w, 5.0f);
    m[2] = 4.0f;
    EXPECT_EQ(m.m20, 4.0f);
    m.SetColumn(1, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m.m31, 4.0f);
    m.SetRow(0, {9.0f, 8.0f, 7.0f, 6.0f});
    EXPECT_EQ(m.m02, 7.0f);
    // Row 1, column 3 still holds the 5 from the start, because the writes to column 1 and row 0
    // did not touch it.
    EXPECT_EQ(m.Transpose()(3, 1), 5.0f);
    EXPECT_EQ(m.Transpose()(2, 0), 7.0f);
    // Row 4, column 0 would give the flat index 4, which is inside the array. Row and column must
    // therefore be checked separately, not just their combined index.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m(0, -1), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_TRUE(Matrix4x4().IsIdentity());
}

TEST(Matrix4x4, ValidTrsRejectsShearAndProjection) {
    Matrix4x4 shear = Matrix4x4::Identity();
    // Column 1 becomes (0.5, 1, 0), which is no longer perpendicular to column 0. No rotation and
    // per-axis scale can produce that.
    shear.m01 = 0.5f;
    EXPECT_FALSE(shear.ValidTRS());
    EXPECT_FALSE(Matrix4x4::Perspective(60.0f, 1.0f, 0.1f, 10.0f).ValidTRS());
    // A zero scale wipes out an axis, so its direction could not be recovered.
    EXPECT_FALSE(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).ValidTRS());
    EXPECT_TRUE(Matrix4x4::Identity().ValidTRS());
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoTheClipCube) {
    const float n = 0.5f;
    const float f = 50.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, n, f);
    // The view looks along -z, and depth runs from -1 at the near plane to 1 at the far plane.
    // This holds only after the divide by w, which equals the depth in front of the eye.
    EXPECT_NEAR_V(p.MultiplyPoint({0.0f, 0.0f, -n}), Vector3(0.0f, 0.0f, -1.0f), 1e-5f);
    EXPECT_NEAR_V(p.MultiplyPoint({0.0f, 0.0f, -f}), Vector3(0.0f, 0.0f, 1.0f), 1e-5f);
    // With a 90 degree field of view the top edge at depth d is at height d; aspect 2 doubles the width.
    EXPECT_NEAR_V(p.MultiplyPoint({20.0f, 10.0f, -10.0f}),
                  Vector3(1.0f, 1.0f, p.MultiplyPoint({0, 0, -10.0f}).z), 1e-5f);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheClipCube) {
    // The last two arguments are distances along -z, so the box spans z from -0.1 to -10. Its
    // centre is (2, 1, -5.05), the point that must land on the origin below.
    const Matrix4x4 o = Matrix4x4::Ortho(-2.0f, 6.0f, -1.0f, 3.0f, 0.1f, 10.0f);
    EXPECT_NEAR_V(o.MultiplyPoint({-2.0f, -1.0f, -0.1f}), Vector3(-1.0f, -1.0f, -1.0f), 1e-5f);
    EXPECT_NEAR_V(o.MultiplyPoint({6.0f, 3.0f, -10.0f}), Vector3(1.0f, 1.0f, 1.0f), 1e-5f);
    EXPECT_NEAR_V(o.MultiplyPoint({2.0f, 1.0f, -5.05f}), Vector3(0.0f, 0.0f, 0.0f), 1e-5f);
}

TEST(Matrix4x4, LookAtPlacesTheOriginAndTurnsForwardToTheTarget) {
    // The offset to the target is (3, 0, 4), of length 5, so five units along Forward must reach
    // it. Both points share y = 2, which keeps Up exactly upright.
    const Vector3 from{1.0f, 2.0f, 3.0f};
    const Vector3 to{4.0f, 2.0f, 7.0f};
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
    EXPECT_NEAR_V(m.MultiplyPoint3x4(Vector3::Zero()), from, 0.0f);
    EXPECT_NEAR_V(m.MultiplyPoint3x4(Vector3::Forward() * 5.0f), to, 1e-5f);
    EXPECT_NEAR_V(m.MultiplyVector(Vector3::Up()), Vector3::Up(), 1e-6f);
    // The inverse takes world points into the local space of the viewer. The target lands on +z
    // there, while Perspective and Ortho above take points in front at negative z.
    EXPECT_NEAR_V(m.Inverse().MultiplyPoint3x4(to), Vector3(0.0f, 0.0f, 5.0f), 1e-5f);
}

} // namespace
} // namespace engine
