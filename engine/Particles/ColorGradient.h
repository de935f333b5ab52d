#pragma once
// Colour keys over a particle's life (time 0..1), blended linearly; before the
// first key the first colour, after the last the last. No keys: white.
#include <cstddef>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

struct ColorGradient {
  struct Key {
    float time = 0.0f;
    Color color = Color::White();
  };
  std::vector<Key> keys;

  Color Evaluate(float t) const;
};

}  // namespace engine
