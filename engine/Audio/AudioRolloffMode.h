#pragma once
// How a positional source fades with the distance to the listener.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class AudioRolloffMode {
  Logarithmic,  // minDistance / distance, no further fade past the maximum distance
  Linear,       // full up to minDistance, silent at maxDistance
  Custom,       // as Linear (the game's custom curves fade to silence at the maximum distance)
};

}  // namespace engine

PD_ENUM_NAMES(engine::AudioRolloffMode, "Engine.AudioRolloffMode",
              {"Logarithmic", engine::AudioRolloffMode::Logarithmic},
              {"Linear", engine::AudioRolloffMode::Linear}, {"Custom", engine::AudioRolloffMode::Custom})
