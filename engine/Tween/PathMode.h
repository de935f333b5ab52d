#pragma once
#include "engine/Core/EnumNames.h"

namespace engine {

// Whether a path lies in the x-y plane (2D: the target keeps the z it had when
// the path started) or follows the points in space.
enum class PathMode {
  Full3D,
  TopDown2D,
};

}  // namespace engine

PD_ENUM_NAMES(engine::PathMode, "Engine.Tween.PathMode", {"Full3D", engine::PathMode::Full3D},
              {"TopDown2D", engine::PathMode::TopDown2D})
