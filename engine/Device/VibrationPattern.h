#pragma once
// The short haptic patterns of the device.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class VibrationPattern { Plain, Pop, Peek, Nope };

}  // namespace engine

PD_ENUM_NAMES(engine::VibrationPattern, "Engine.VibrationPattern", {"Plain", engine::VibrationPattern::Plain},
              {"Pop", engine::VibrationPattern::Pop}, {"Peek", engine::VibrationPattern::Peek},
              {"Nope", engine::VibrationPattern::Nope})
