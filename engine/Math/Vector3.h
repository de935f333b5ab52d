/*
 * Provides 3D arithmetic, products, interpolation and stepping on three floats. It forms a pair
 * with the Vector2 header: the constructor taking a Vector2 is only declared inside the struct and
 * is defined at the end, once the other header has been included. Normalized and MoveTowards guard
 * their divisions against zero lengths, while the plain division operators leave the divisor to
 * the caller.
 */
#pragma once
// A 3D vector (transform positions, Euler angles in degrees, scales).
#include <cmath>

namespace engine {

// A forward declaration is enough for a reference parameter; including the other header here would
// close the circle before Vector3 exists.
struct Vector2;

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // z = 0 (or the given z).
  constexpr explicit Vector3(const Vector2& v, float z_ = 0.0f);

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  // Exact comparison; use Approximately for computed values.
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    // Lengths up to 1e-5 give an exact zero vector, which Quaternion::AngleAxis relies on to
    // detect an unusable axis.
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
  }

  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: Cross(Right(), Up()) is Forward(), and swapping them
  // gives its negative.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
  // t is clamped to [0, 1].
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    // After clamping, t = 0 gives a exactly, while t = 1 gives b up to float rounding.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return LerpUnclamped(a, b, t);
  }
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // Returning target itself avoids overshoot and rounding drift, so repeated steps end exactly
    // there: from 9 towards 10 with a step of 3 gives 10, not 12. The test for 0 also prevents a
    // division by zero when maxDistance is negative.
    if (m <= maxDistance || m == 0.0f) return target;
    // d / m is the unit direction, so from 0 towards 10 on x with a step of 3 this gives 3.
    return current + d / m * maxDistance;
  }
  static bool Approximately(const Vector3& a, const Vector3& b, float epsilon = 1e-4f) {
    return std::fabs(a.x - b.x) <= epsilon && std::fabs(a.y - b.y) <= epsilon &&
           std::fabs(a.z - b.z) <= epsilon;
  }
};

constexpr Vector3 operator*(float s, const Vector3& v) {
  return v * s;
}

}  // namespace engine

#include "engine/Math/Vector2.h"

namespace engine {
// Placed after the include because it reads the members of Vector2.
constexpr Vector3::Vector3(const Vector2& v, float z_) : x(v.x), y(v.y), z(z_) {}
}  // namespace engine
