#pragma once
// The main settings of a particle system: its cycle, the start values of new
// particles, gravity, simulation space and speed.
#include "engine/Particles/MinMaxColor.h"
#include "engine/Particles/MinMaxValue.h"
#include "engine/Particles/ParticleSimulationSpace.h"

namespace engine {

struct ParticleMainModule {
  float duration = 5.0f;  // seconds of one emission cycle
  bool loop = true;
  MinMaxValue startDelay = 0.0f;
  MinMaxValue startLifetime = 5.0f;
  MinMaxValue startSpeed = 5.0f;     // units per second
  MinMaxValue startSize = 1.0f;      // units
  MinMaxValue startRotation = 0.0f;  // degrees
  MinMaxColor startColor;
  float gravityModifier = 0.0f;  // times 9.81 units per second squared, downwards in the world
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  bool playOnAwake = true;
  int maxParticles = 1000;
};

}  // namespace engine
