#pragma once
// An axis-aligned box given by its centre and half size (extents), as world
// bounds of colliders and the game's hit tests use it.
#include "engine/Math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // size: the full size (twice the extents).
  constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 Size() const { return extents * 2.0f; }
  void SetSize(const Vector3& size) { extents = size * 0.5f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
  }
  // Edges included.
  constexpr bool Contains(const Vector3& p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
  }
  // Grows to take in the point / the other box.
  void Encapsulate(const Vector3& p);
  void Encapsulate(const Bounds& b);
  void Expand(float amount) { extents = extents + Vector3(amount, amount, amount) * 0.5f; }
  bool Intersects(const Bounds& b) const;

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
