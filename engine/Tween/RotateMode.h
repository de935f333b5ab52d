#pragma once
#include "engine/Core/EnumNames.h"

namespace engine {

// How a rotation tween goes from its start angles to the end angles.
enum class RotateMode {
  Shortest,  // each axis the short way round, never more than half a turn
  Full,      // the plain difference of the angles, so 0 -> 720 turns twice
};

}  // namespace engine

PD_ENUM_NAMES(engine::RotateMode, "Engine.Tween.RotateMode", {"Shortest", engine::RotateMode::Shortest},
              {"Full", engine::RotateMode::Full})
