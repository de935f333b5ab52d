#pragma once
// Where new particles start, in the system's x/y plane. Circle: inside a
// disc, flying outwards. Cone: on a segment of the x axis, flying up (+y)
// spread by the cone's angle. Box: inside a box, flying up.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class ParticleShapeType { Circle, Cone, Box };

}  // namespace engine

PD_ENUM_NAMES(engine::ParticleShapeType, "Engine.ParticleShapeType",
              {"Circle", engine::ParticleShapeType::Circle}, {"Cone", engine::ParticleShapeType::Cone},
              {"Box", engine::ParticleShapeType::Box})
