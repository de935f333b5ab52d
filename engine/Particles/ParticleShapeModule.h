#pragma once
// Where new particles start and which way they fly (see ParticleShapeType).
#include "engine/Math/Vector3.h"
#include "engine/Particles/ParticleShapeType.h"

namespace engine {

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float radius = 1.0f;
  float radiusThickness = 1.0f;  // 1: anywhere inside, 0: on the edge only
  float angle = 25.0f;           // the cone's half spread in degrees
  float arc = 360.0f;            // degrees of the circle used
  Vector3 boxSize{1.0f, 1.0f, 1.0f};
  Vector3 position;       // offset of the shape
  float rotation = 0.0f;  // degrees about z
};

}  // namespace engine
