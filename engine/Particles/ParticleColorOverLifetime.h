#pragma once
// A colour multiplied into each particle over its life.
#include "engine/Particles/ColorGradient.h"

namespace engine {

struct ParticleColorOverLifetime {
  bool enabled = false;
  ColorGradient color;
};

}  // namespace engine
