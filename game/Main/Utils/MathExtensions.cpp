/*
 * Brings a vector's length into a given range by normalising it and scaling to the limit it
 * passed.
 */
#include "Main/Utils/MathExtensions.h"

namespace game {

void MathExtensions::ClampMagnitude(engine::Vector3& value, float min, float max) {
  const float m = value.Magnitude();
  if (m < min) {
    value = value.Normalized() * min;
  } else if (m > max) {
    value = value.Normalized() * max;
  }
}

}  // namespace game
