#pragma once
#include "engine/Core/EnumNames.h"

namespace engine {

// How a tween with several loops starts its next one.
enum class LoopType {
  Restart,      // from the start again
  Yoyo,         // every second loop plays backwards
  Incremental,  // each loop continues from where the last one ended
};

}  // namespace engine

PD_ENUM_NAMES(engine::LoopType, "Engine.Tween.LoopType", {"Restart", engine::LoopType::Restart},
              {"Yoyo", engine::LoopType::Yoyo}, {"Incremental", engine::LoopType::Incremental})
