#pragma once
// Local: particles move with the system's transform; World: once emitted they
// stay where they are in the world.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };

}  // namespace engine

PD_ENUM_NAMES(engine::ParticleSimulationSpace, "Engine.ParticleSimulationSpace",
              {"Local", engine::ParticleSimulationSpace::Local},
              {"World", engine::ParticleSimulationSpace::World})
