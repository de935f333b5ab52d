/*
 * Finds the first key at or after t and blends from the one before, so keys must be sorted by
 * time.
 */
#include "engine/Particles/ValueCurve.h"

namespace engine {

float ValueCurve::Evaluate(float t) const {
  if (keys.empty()) return 1.0f;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float span = b.time - a.time;
      // Keys at the same time would divide by zero; the later value wins.
      return a.value + (b.value - a.value) * (span > 0 ? (t - a.time) / span : 1.0f);
    }
  }
  return keys.back().value;
}

}  // namespace engine
