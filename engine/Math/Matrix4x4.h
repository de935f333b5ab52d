#pragma once
// A 4x4 matrix for affine transforms (column vectors: p' = M * p). Element
// (row, column); storage is column-major: m[column * 4 + row].
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 Identity() { return Matrix4x4(); }
  static Matrix4x4 Zero();
  static Matrix4x4 Translate(const Vector3& t);
  static Matrix4x4 Scale(const Vector3& s);
  static Matrix4x4 Rotate(const Quaternion& q);
  // Translation * Rotation * Scale.
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);

  float& operator()(int row, int column) { return m[column * 4 + row]; }
  float operator()(int row, int column) const { return m[column * 4 + row]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(const Vector4& v) const;
  bool operator==(const Matrix4x4& o) const;

  // Full projective transform of a point (divides by w).
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine transform of a point (ignores the bottom row).
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  // Transforms a direction (no translation).
  Vector3 MultiplyVector(const Vector3& v) const;

  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  float Determinant() const;
  // The general inverse; the zero matrix when singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  bool IsIdentity() const { return *this == Identity(); }
};

}  // namespace engine
