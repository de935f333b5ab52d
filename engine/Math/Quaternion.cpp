/*
 * Builds, combines, blends and reads back rotations held as x, y, z, w, where w is the cosine of
 * half the turn. Euler and AngleAxis take degrees and build through AxisRotation, which wants
 * radians; EulerAngles goes the other way by reading entries of the rotation matrix. Angle,
 * Approximately and EulerAngles normalize their inputs first, while the two products use the
 * values as they are, so rotating a vector needs a unit quaternion.
 */
#include "engine/Math/Quaternion.h"

#include <cmath>

#include "engine/Math/Mathf.h"

namespace engine {

namespace {
// The axis must already be unit length. A 90 degree turn about z gives about (0, 0, 0.7071,
// 0.7071), the sine and cosine of 45 degrees.
Quaternion AxisRotation(float radians, float ax, float ay, float az) {
  float s = std::sin(radians * 0.5f);
  return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}

float WrapDegrees(float d) {
  // fmod keeps the sign of d, so -450 becomes -90 here and 270 after the next step.
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative value plus 360 can round to exactly 360, which must not leave this range.
  if (d >= 360.0f) d -= 360.0f;
  // -0 and values a hair under 360 read as 0.
  if (d > 359.9999f || d < 0.0001f) d = 0.0f;
  return d;
}
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AxisRotation(xDeg * Mathf::kDeg2Rad, 1, 0, 0);
  Quaternion qy = AxisRotation(yDeg * Mathf::kDeg2Rad, 0, 1, 0);
  Quaternion qz = AxisRotation(zDeg * Mathf::kDeg2Rad, 0, 0, 1);
  // z first, then x, then y.
  return qy * (qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.Normalized();
  // Normalized() gives an exact zero for an axis too short to have a direction, so comparing with
  // 0 is enough.
  if (n.SqrMagnitude() == 0.0f) return Identity();
  return AxisRotation(degrees * Mathf::kDeg2Rad, n.x, n.y, n.z);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n <= 0.0f) return Identity();
  // Dividing by the squared length makes this a true inverse for quaternions that are not unit
  // length too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  // Rounding can lift the dot product just above 1, where acos would return NaN.
  if (d > 1.0f) d = 1.0f;
  float angle = 2.0f * std::acos(d) * Mathf::kRad2Deg;
  return angle < 1e-3f ? 0.0f : angle;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float cosTheta = Dot(a, b);
  // A negative dot product means the long way round; negating b keeps its rotation but takes the
  // shorter arc.
  if (cosTheta < 0.0f) {
    end = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa;
  float wb;
  // For nearly equal inputs sin(theta) nears 0 and the division loses precision, so plain linear
  // weights are used; the final Normalized() restores unit length.
  if (cosTheta > 0.9995f) {
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quaternion r{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb};
  return r.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalized();
  // Rotation matrix entries of q = Ry * Rx * Rz.
  float r12 = 2.0f * (q.y * q.z - q.w * q.x);
  float sinX = -r12;
  float xRad;
  float yRad;
  float zRad;
  // With x at plus or minus 90 degrees, y and z turn about the same line and cannot be told apart:
  // Euler(90, 30, 10) reads back as (90, 20, 0).
  if (std::fabs(sinX) >= 0.99999f) {
    xRad = std::copysign(Mathf::kPi / 2.0f, sinX);
    // Gimbal lock: put the whole remaining turn on y.
    float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    yRad = std::atan2(-r20, r00);
    zRad = 0.0f;
  } else {
    // asin yields x between -90 and 90, so its cosine is positive and cancels out of both atan2
    // calls. Euler(100, 0, 0) therefore reads back as (80, 180, 180), the same rotation.
    xRad = std::asin(sinX);
    float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    yRad = std::atan2(r02, r22);
    zRad = std::atan2(r10, r11);
  }
  return {WrapDegrees(xRad * Mathf::kRad2Deg), WrapDegrees(yRad * Mathf::kRad2Deg),
          WrapDegrees(zRad * Mathf::kRad2Deg)};
}

Quaternion Quaternion::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
  // v' = v + 2w (u x v) + 2 u x (u x v), u = (x, y, z).
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::Approximately(const Quaternion& a, const Quaternion& b, float epsilon) {
  // The dot product is the cosine of half the angle between the two, so the default epsilon of
  // 1e-5 accepts a difference of about half a degree.
  return std::fabs(Dot(a.Normalized(), b.Normalized())) >= 1.0f - epsilon;
}

}  // namespace engine
