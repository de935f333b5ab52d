#pragma once
#include "engine/Math/Vector3.h"

namespace game {

class MathExtensions {
 public:
  // Scales `value` to length `min` when shorter, to `max` when longer. A
  // vector of length 0.00001 or less has no direction and stays zero.
  static void ClampMagnitude(engine::Vector3& value, float min, float max);
};

}  // namespace game
