/*
 * Builds, combines, applies and inverts 4x4 float matrices for column vectors. Elements are stored
 * column by column, so the translation sits in m[12] to m[14], which is column 3 when read as
 * (row, col). Operations return a new matrix and leave their operands unchanged. Determinant and
 * Inverse share one set of precomputed 2x2 minors.
 */
#include "engine/Math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Zero() {
  Matrix4x4 r;
  for (float& v : r.m) v = 0.0f;
  return r;
}

// Sets only the translation and relies on a default-constructed matrix being the identity, as
// Scale does for its diagonal.
Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
  Matrix4x4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
  Matrix4x4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  return TRS(Vector3::Zero(), q, Vector3::One());
}

// Scales first, then rotates, then translates, which is why each rotation column is multiplied by
// one scale component. The quaternion must have unit length, as it is not normalized here. A 90
// degree turn about z has z = w = 0.7071, so zz and wz are 0.5 and column 0 becomes (0, s.x, 0):
// the x axis lands on y.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
  float x = q.x, y = q.y, z = q.z, w = q.w;
  float xx = x * x, yy = y * y, zz = z * z;
  float xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
  Matrix4x4 r;
  r(0, 0) = (1.0f - 2.0f * (yy + zz)) * s.x;
  r(1, 0) = (2.0f * (xy + wz)) * s.x;
  r(2, 0) = (2.0f * (xz - wy)) * s.x;
  r(0, 1) = (2.0f * (xy - wz)) * s.y;
  r(1, 1) = (1.0f - 2.0f * (xx + zz)) * s.y;
  r(2, 1) = (2.0f * (yz + wx)) * s.y;
  r(0, 2) = (2.0f * (xz + wy)) * s.z;
  r(1, 2) = (2.0f * (yz - wx)) * s.z;
  r(2, 2) = (1.0f - 2.0f * (xx + yy)) * s.z;
  r(0, 3) = t.x;
  r(1, 3) = t.y;
  r(2, 3) = t.z;
  r(3, 0) = r(3, 1) = r(3, 2) = 0.0f;
  r(3, 3) = 1.0f;
  return r;
}

// The right operand acts first: (A * B) * v equals A * (B * v). The sums go to a separate result,
// so a = a * b reads no overwritten element.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
      r(row, col) = sum;
    }
  }
  return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Exact comparison without a tolerance; a matrix holding a NaN is not equal even to itself.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
  for (int i = 0; i < 16; ++i) {
    if (m[i] != o.m[i]) return false;
  }
  return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = (*this) * Vector4(p, 1.0f);
  // The divide by w is what makes a perspective projection work. A point with w of 0 has no finite
  // image, so its x, y and z are returned undivided.
  if (r.w == 0.0f) return r.Xyz();
  return r.Xyz() / r.w;
}

// Ignores the bottom row and saves the divide, which matches MultiplyPoint only when that row is
// (0, 0, 0, 1), as TRS makes it.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out column 3, so directions are not moved: under a translation by (5, 0, 0), the vector
// (1, 0, 0) stays as it is, while the point becomes (6, 0, 0).
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

namespace {

// The twelve 2x2 minors of the first and last two rows, shared by the
// determinant and the inverse.
struct Minors {
  explicit Minors(const float* a)
      : b00(a[0] * a[5] - a[1] * a[4]),
        b01(a[0] * a[6] - a[2] * a[4]),
        b02(a[0] * a[7] - a[3] * a[4]),
        b03(a[1] * a[6] - a[2] * a[5]),
        b04(a[1] * a[7] - a[3] * a[5]),
        b05(a[2] * a[7] - a[3] * a[6]),
        b06(a[8] * a[13] - a[9] * a[12]),
        b07(a[8] * a[14] - a[10] * a[12]),
        b08(a[8] * a[15] - a[11] * a[12]),
        b09(a[9] * a[14] - a[10] * a[13]),
        b10(a[9] * a[15] - a[11] * a[13]),
        b11(a[10] * a[15] - a[11] * a[14]) {}
  // Pairs each minor of the first half with the complementary one of the second, with alternating
  // signs from the expansion. For Scale(2, 4, 5), b00 = 8 and b11 = 5 give 40.
  float Determinant() const { return b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06; }
  // Inverse unpacks these by position with a structured binding, so their declaration order must
  // match the names there.
  float b00, b01, b02, b03, b04, b05, b06, b07, b08, b09, b10, b11;
};

}  // namespace

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

float Matrix4x4::Determinant() const {
  return Minors(m).Determinant();
}

Matrix4x4 Matrix4x4::Inverse() const {
  const float* a = m;
  const Minors minors(a);
  const auto& [b00, b01, b02, b03, b04, b05, b06, b07, b08, b09, b10, b11] = minors;
  const float det = minors.Determinant();
  // A matrix that cannot be inverted, such as one with a zero scale on an axis, yields the zero
  // matrix instead of infinities or NaNs.
  if (det == 0.0f || !std::isfinite(det)) return Zero();
  float inv = 1.0f / det;
  Matrix4x4 r;
  float* o = r.m;
  // Each element is a cofactor, built from three elements and three shared minors, divided by the
  // determinant. For Scale(2, 4, 5), o[0] = 4 * 5 / 40 = 0.5, the reciprocal of the x scale.
  o[0] = (a[5] * b11 - a[6] * b10 + a[7] * b09) * inv;
  o[1] = (a[2] * b10 - a[1] * b11 - a[3] * b09) * inv;
  o[2] = (a[13] * b05 - a[14] * b04 + a[15] * b03) * inv;
  o[3] = (a[10] * b04 - a[9] * b05 - a[11] * b03) * inv;
  o[4] = (a[6] * b08 - a[4] * b11 - a[7] * b07) * inv;
  o[5] = (a[0] * b11 - a[2] * b08 + a[3] * b07) * inv;
  o[6] = (a[14] * b02 - a[12] * b05 - a[15] * b01) * inv;
  o[7] = (a[8] * b05 - a[10] * b02 + a[11] * b01) * inv;
  o[8] = (a[4] * b10 - a[5] * b08 + a[7] * b06) * inv;
  o[9] = (a[1] * b08 - a[0] * b10 - a[3] * b06) * inv;
  o[10] = (a[12] * b04 - a[13] * b02 + a[15] * b00) * inv;
  o[11] = (a[9] * b02 - a[8] * b04 - a[11] * b00) * inv;
  o[12] = (a[5] * b07 - a[4] * b09 - a[6] * b06) * inv;
  o[13] = (a[0] * b09 - a[1] * b07 + a[2] * b06) * inv;
  o[14] = (a[13] * b01 - a[12] * b03 - a[14] * b00) * inv;
  o[15] = (a[8] * b03 - a[9] * b01 + a[10] * b00) * inv;
  return r;
}

}  // namespace engine
