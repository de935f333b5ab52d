#pragma once
// One live particle. Position and velocity are in the system's local space
// or in the world (the simulation space).
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"

namespace engine {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  float startSize = 1.0f;
  float size = 1.0f;
  float rotation = 0.0f;  // degrees about z, counter-clockwise
  Color startColor = Color::White();
  Color color = Color::White();

  // 0 when born, 1 when it dies.
  float Age01() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

}  // namespace engine
