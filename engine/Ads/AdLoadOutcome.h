#pragma once
// How the ads stand-in answers one load (tests script it).
#include "engine/Core/EnumNames.h"

namespace engine {

enum class AdLoadOutcome { Fill = 0, NoFill = 1 };

}  // namespace engine

PD_ENUM_NAMES(engine::AdLoadOutcome, "Engine.AdLoadOutcome", {"Fill", engine::AdLoadOutcome::Fill},
              {"NoFill", engine::AdLoadOutcome::NoFill})
