/*
 * Builds, inverts, multiplies and takes apart 4x4 matrices that act on column vectors, with the
 * translation in the fourth column. Indexed access goes through a bounds check and a table of
 * member pointers, while the arithmetic names the fields directly. Determinant and inverse share
 * one set of 2x2 minors. TRS starts from the rotation matrix, then scales its columns and sets the
 * position; LookAt builds on it, and Rotation and LossyScale read the same columns back.
 */
#include "engine/math/Matrix4x4.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

using Element = float Matrix4x4::*;

// Flat index (row + 4 * column) to field.
constexpr std::array<Element, 16> kElements = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// Negative indices must be rejected here, because callers cast the result to an unsigned type
// before using it.
int CheckedIndex(int index) {
    if (index < 0 || index >= 16) throw std::out_of_range("Matrix4x4 index out of range");
    return index;
}

// Row and column are checked separately, since a bad pair can still give a valid flat index: row
// 4, column 0 would land on m01.
int CheckedIndex(int row, int column) {
    if (row < 0 || row >= 4 || column < 0 || column >= 4)
        throw std::out_of_range("Matrix4x4 index out of range");
    return row + 4 * column;
}

// The 2x2 minors of the top two rows (s) and of the bottom two (c). Pairing complementary minors
// (Laplace expansion) gives the determinant and every cofactor from these twelve products.
struct Minors {
    // Indices 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both the s and the c
    // group.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& m)
        : s0(m.m00 * m.m11 - m.m10 * m.m01), s1(m.m00 * m.m12 - m.m10 * m.m02),
          s2(m.m00 * m.m13 - m.m10 * m.m03), s3(m.m01 * m.m12 - m.m11 * m.m02),
          s4(m.m01 * m.m13 - m.m11 * m.m03), s5(m.m02 * m.m13 - m.m12 * m.m03),
          c0(m.m20 * m.m31 - m.m30 * m.m21), c1(m.m20 * m.m32 - m.m30 * m.m22),
          c2(m.m20 * m.m33 - m.m30 * m.m23), c3(m.m21 * m.m32 - m.m31 * m.m22),
          c4(m.m21 * m.m33 - m.m31 * m.m23), c5(m.m22 * m.m33 - m.m32 * m.m23) {}

    // Each s multiplies the c built from the other two columns, so s0 (columns 0 and 1) meets c5
    // (columns 2 and 3). For the identity only s0 * c5 is nonzero, giving 1.
    float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

} // namespace

// Member pointers reach the separately declared fields without treating them as an array. The
// reference stays valid only as long as the matrix does.
float& Matrix4x4::operator()(int row, int column) {
    return this->*kElements[static_cast<std::size_t>(CheckedIndex(row, column))];
}

float Matrix4x4::operator()(int row, int column) const {
    return this->*kElements[static_cast<std::size_t>(CheckedIndex(row, column))];
}

float& Matrix4x4::operator[](int index) {
    return this->*kElements[static_cast<std::size_t>(CheckedIndex(index))];
}

float Matrix4x4::operator[](int index) const {
    return this->*kElements[static_cast<std::size_t>(CheckedIndex(index))];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

// An invalid index throws on the first assignment, before any element has changed. SetRow behaves
// the same way.
void Matrix4x4::SetColumn(int index, const Vector4& column) {
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

// Expects a unit quaternion, as nothing here normalises it; another length would mix scale or skew
// into the axes. A quarter turn about z has z = w = 0.7071, so wz and zz are 0.5, m00 is 0 and m10
// is 1: the x axis turns onto y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The fourth row and column are not assigned below, so they keep what the default constructor
    // sets.
    Matrix4x4 m;
    m.m00 = 1.0f - 2.0f * (yy + zz);
    m.m10 = 2.0f * (xy + wz);
    m.m20 = 2.0f * (xz - wy);
    m.m01 = 2.0f * (xy - wz);
    m.m11 = 1.0f - 2.0f * (xx + zz);
    m.m21 = 2.0f * (yz + wx);
    m.m02 = 2.0f * (xz + wy);
    m.m12 = 2.0f * (yz - wx);
    m.m22 = 1.0f - 2.0f * (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = Rotate(rotation);
    const auto scaleColumn = [](float s, float& a, float& b, float& c, float& d) {
        a *= s;
        b *= s;
        c *= s;
        d *= s;
    };
    // Scaling columns, not rows, equals multiplying by the scale on the right: a point is scaled
    // along its local axes first, then rotated, then moved.
    scaleColumn(scale.x, m.m00, m.m10, m.m20, m.m30);
    scaleColumn(scale.y, m.m01, m.m11, m.m21, m.m31);
    scaleColumn(scale.z, m.m02, m.m12, m.m22, m.m32);
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    m.m33 = 1.0f;
    return m;
}

// Divides the adjugate by the determinant. For a diagonal of 2, 4, 5, 1, s0 is 8 and c5 is 5, so
// the determinant is 40 and r.m00 is 4 * 5 / 40 = 0.5.
Matrix4x4 Matrix4x4::Inverse() const {
    const Minors n(*this);
    const float det = n.Determinant();
    // Only an exact zero counts as singular; a tiny determinant still goes through and yields very
    // large elements.
    if (det == 0.0f) return Zero();
    const float k = 1.0f / det;

    Matrix4x4 r;
    // The first two columns of the result use the c minors and the last two the s minors. The
    // signs alternate like a chessboard, so a change to one term has to keep that pattern.
    r.m00 = (m11 * n.c5 - m12 * n.c4 + m13 * n.c3) * k;
    r.m01 = (-m01 * n.c5 + m02 * n.c4 - m03 * n.c3) * k;
    r.m02 = (m31 * n.s5 - m32 * n.s4 + m33 * n.s3) * k;
    r.m03 = (-m21 * n.s5 + m22 * n.s4 - m23 * n.s3) * k;
    r.m10 = (-m10 * n.c5 + m12 * n.c2 - m13 * n.c1) * k;
    r.m11 = (m00 * n.c5 - m02 * n.c2 + m03 * n.c1) * k;
    r.m12 = (-m30 * n.s5 + m32 * n.s2 - m33 * n.s1) * k;
    r.m13 = (m20 * n.s5 - m22 * n.s2 + m23 * n.s1) * k;
    r.m20 = (m10 * n.c4 - m11 * n.c2 + m13 * n.c0) * k;
    r.m21 = (-m00 * n.c4 + m01 * n.c2 - m03 * n.c0) * k;
    r.m22 = (m30 * n.s4 - m31 * n.s2 + m33 * n.s0) * k;
    r.m23 = (-m20 * n.s4 + m21 * n.s2 - m23 * n.s0) * k;
    r.m30 = (-m10 * n.c3 + m11 * n.c1 - m12 * n.c0) * k;
    r.m31 = (m00 * n.c3 - m01 * n.c1 + m02 * n.c0) * k;
    r.m32 = (-m30 * n.s3 + m31 * n.s1 - m32 * n.s0) * k;
    r.m33 = (m20 * n.s3 - m21 * n.s1 + m22 * n.s0) * k;
    return r;
}

// Passes rows as the four constructor arguments, so the result is a transpose only while that
// constructor reads them as columns.
Matrix4x4 Matrix4x4::Transpose() const {
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

float Matrix4x4::Determinant() const {
    return Minors(*this).Determinant();
}

// Divides by the w from the bottom row, which projection matrices need. With a bottom row of 0, 0,
// 0, 1 the divisor is 1 and the extra work changes nothing.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector3 p = MultiplyPoint3x4(point);
    const float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    return p / w;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // fov is the full vertical angle in degrees, halved here: 90 gives a cotangent of 1. Dividing
    // by aspect in m00 narrows x alone.
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    // Starts from zero because m33 must be 0 here, so that w depends on depth alone.
    Matrix4x4 m = Zero();
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, so the view looks down negative z. With zNear 1 and zFar 3, m22 is -2
    // and m23 is -3: z = -1 maps to -1 and z = -3 maps to 3 / 3 = 1.
    m.m32 = -1.0f;
    return m;
}

// Maps the box to [-1, 1] on each axis. With left 0 and right 10, m00 is 0.2 and m03 is -1, so x =
// 0 gives -1 and x = 10 gives 1. The negative m22 puts z = -zNear at -1 and z = -zFar at 1. Equal
// opposite planes would divide by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

// Gives the placement of an object standing at from and facing to, which maps local to world
// space. A view matrix is the inverse of such a placement.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

bool Matrix4x4::ValidTRS() const {
    constexpr float kTolerance = 1e-5f;
    // The bottom row must be 0, 0, 0, 1 within tolerance; a matrix from Perspective fails here
    // because its m32 is -1.
    if (std::fabs(m30) > kTolerance || std::fabs(m31) > kTolerance || std::fabs(m32) > kTolerance ||
        std::fabs(m33 - 1.0f) > kTolerance)
        return false;
    const Vector3 x{m00, m10, m20};
    const Vector3 y{m01, m11, m21};
    const Vector3 z{m02, m12, m22};
    const float lx = x.Magnitude();
    const float ly = y.Magnitude();
    const float lz = z.Magnitude();
    // An axis of almost no length has no usable direction, and the relative test below would say
    // little about it.
    if (lx < kTolerance || ly < kTolerance || lz < kTolerance) return false;
    // Shear shows as basis columns that are not perpendicular.
    constexpr float kMaxCosine = 1e-4f;
    // Scaling the limit by both lengths compares cosines without dividing, so large or small
    // scales are judged alike. Mirrored axes still pass, as handedness is not tested.
    return std::fabs(Vector3::Dot(x, y)) <= kMaxCosine * lx * ly &&
           std::fabs(Vector3::Dot(x, z)) <= kMaxCosine * lx * lz &&
           std::fabs(Vector3::Dot(y, z)) <= kMaxCosine * ly * lz;
}

// The proper rotation is rebuilt from the z and y columns; with a reflection the x column then points
// the other way, which LossyScale reports as a negative x.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation({m02, m12, m22}, {m01, m11, m21});
}

Vector3 Matrix4x4::LossyScale() const {
    const Vector3 x{m00, m10, m20};
    const Vector3 y{m01, m11, m21};
    const Vector3 z{m02, m12, m22};
    const float sx = x.Magnitude();
    // The triple product is the determinant of the upper 3x3 part, negative when an odd number of
    // axes is mirrored. The sign always goes to x: a scale of (1, -1, 1) reads back as (-1, 1, 1),
    // and two mirrored axes read back as positive, the difference being a rotation.
    const bool reflected = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f;
    return {reflected ? -sx : sx, y.Magnitude(), z.Magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Written out: transforms multiply these on every world-space read. Each sum starts from
    // zero and adds in k order, as the plain triple loop does, so results are bit for bit the same.
    Matrix4x4 r;
// Token pasting turns the literal digits i and j into field names, so the arguments must be plain
// digits, not variables. The leading 0.0f matters for signed zeros: a sum made only of -0 terms
// becomes +0.
#define ENGINE_MATRIX_DOT(i, j)                                                                              \
    r.m##i##j = 0.0f + a.m##i##0 * b.m0##j + a.m##i##1 * b.m1##j + a.m##i##2 * b.m2##j + a.m##i##3 * b.m3##j
    ENGINE_MATRIX_DOT(0, 0);
    ENGINE_MATRIX_DOT(1, 0);
    ENGINE_MATRIX_DOT(2, 0);
    ENGINE_MATRIX_DOT(3, 0);
    ENGINE_MATRIX_DOT(0, 1);
    ENGINE_MATRIX_DOT(1, 1);
    ENGINE_MATRIX_DOT(2, 1);
    ENGINE_MATRIX_DOT(3, 1);
    ENGINE_MATRIX_DOT(0, 2);
    ENGINE_MATRIX_DOT(1, 2);
    ENGINE_MATRIX_DOT(2, 2);
    ENGINE_MATRIX_DOT(3, 2);
    ENGINE_MATRIX_DOT(0, 3);
    ENGINE_MATRIX_DOT(1, 3);
    ENGINE_MATRIX_DOT(2, 3);
    ENGINE_MATRIX_DOT(3, 3);
#undef ENGINE_MATRIX_DOT
    return r;
}

// Compares column by column with Vector4's own equality, so whatever tolerance that has applies to
// each column separately, not to the matrix as a whole.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
    }
    return true;
}

} // namespace engine
