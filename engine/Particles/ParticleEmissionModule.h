#pragma once
// How many particles a system emits: a rate per second and bursts.
#include <vector>

#include "engine/Particles/MinMaxValue.h"
#include "engine/Particles/ParticleBurst.h"

namespace engine {

struct ParticleEmissionModule {
  bool enabled = true;
  MinMaxValue rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
};

}  // namespace engine
