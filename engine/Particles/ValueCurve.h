#pragma once
// Value keys over a particle's life (time 0..1), blended linearly; before the
// first key the first value, after the last the last. No keys: 1.
#include <cstddef>
#include <vector>

namespace engine {

struct ValueCurve {
  struct Key {
    float time = 0.0f;
    float value = 1.0f;
  };
  std::vector<Key> keys;

  float Evaluate(float t) const;
  // From a at the start to b at the end.
  static ValueCurve Linear(float a, float b) { return ValueCurve{{{0.0f, a}, {1.0f, b}}}; }
};

}  // namespace engine
