#pragma once
// A number of particles emitted at once at a time of the cycle, repeated
// `cycles` times `interval` seconds apart, each time with a probability.
#include "engine/Particles/MinMaxValue.h"

namespace engine {

struct ParticleBurst {
  float time = 0.0f;  // into the cycle
  MinMaxValue count = 30.0f;
  int cycles = 1;
  float interval = 0.01f;
  float probability = 1.0f;
};

}  // namespace engine
