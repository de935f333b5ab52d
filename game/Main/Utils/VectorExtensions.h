#pragma once
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace game {

class VectorExtensions {
 public:
  // (x, z): the ground plane.
  static constexpr engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.z}; }
  // (x, y): drops z.
  static constexpr engine::Vector2 CutToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
};

}  // namespace game
