#pragma once
#include "engine/Core/EnumNames.h"

namespace engine {

// The curve a path tween draws through its points.
enum class PathType {
  Linear,      // straight segments
  CatmullRom,  // a smooth curve through every point
};

}  // namespace engine

PD_ENUM_NAMES(engine::PathType, "Engine.Tween.PathType", {"Linear", engine::PathType::Linear},
              {"CatmullRom", engine::PathType::CatmullRom})
