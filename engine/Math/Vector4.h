/*
 * Provides arithmetic, length, dot product and interpolation on four floats, treating w like the
 * other three components. Lerp clamps t and then shares the arithmetic of LerpUnclamped.
 */
#pragma once
// A 4D vector (homogeneous points, shader-style parameters, padding values).
#include <cmath>

#include "engine/Math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // With the default w = 0 a 4x4 transform leaves out its translation, as suits a direction; pass
  // 1 for a point that should be moved.
  constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Drops w without dividing by it, so a projected point must be divided by the caller.
  constexpr Vector3 Xyz() const { return {x, y, z}; }

  constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  // Exact comparison per component, so computed values that differ by rounding are unequal.
  constexpr bool operator==(const Vector4&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // Outside 0..1 this extrapolates, w included.
    return a + (b - a) * t;
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }
};

}  // namespace engine
