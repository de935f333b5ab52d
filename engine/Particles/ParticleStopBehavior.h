#pragma once
// What Stop does to the live particles.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

}  // namespace engine

PD_ENUM_NAMES(engine::ParticleStopBehavior, "Engine.ParticleStopBehavior",
              {"StopEmittingAndClear", engine::ParticleStopBehavior::StopEmittingAndClear},
              {"StopEmitting", engine::ParticleStopBehavior::StopEmitting})
