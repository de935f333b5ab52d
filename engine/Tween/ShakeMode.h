#pragma once
#include "engine/Core/EnumNames.h"

namespace engine {

// How a shake picks its directions.
enum class ShakeMode {
  Full,      // every swing in a fresh random direction and of random strength
  Harmonic,  // swings alternate about the start, jittered by the randomness
};

}  // namespace engine

PD_ENUM_NAMES(engine::ShakeMode, "Engine.Tween.ShakeMode", {"Full", engine::ShakeMode::Full},
              {"Harmonic", engine::ShakeMode::Harmonic})
