/*
 * Blends between the first key at or after t and the one before it, so keys must be sorted by
 * time.
 */
#include "engine/Particles/ColorGradient.h"

namespace engine {

Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float span = b.time - a.time;
      // With keys at 0.2 and 0.6, t = 0.3 gives weight 0.25.
      return Color::LerpUnclamped(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
    }
  }
  return keys.back().color;
}

}  // namespace engine
