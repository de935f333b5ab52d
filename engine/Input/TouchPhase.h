#pragma once
// The phase of one finger in the current frame, numbered as phones report it.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class TouchPhase : int {
  Began = 0,       // first frame the finger is down
  Moved = 1,       // down and moved since the previous frame
  Stationary = 2,  // down and still
  Ended = 3,       // lifted this frame; gone from the next frame on
  Canceled = 4,    // the system took the touch away; gone from the next frame on
};

}  // namespace engine

PD_ENUM_NAMES(engine::TouchPhase, "Engine.TouchPhase", {"Began", engine::TouchPhase::Began},
              {"Moved", engine::TouchPhase::Moved}, {"Stationary", engine::TouchPhase::Stationary},
              {"Ended", engine::TouchPhase::Ended}, {"Canceled", engine::TouchPhase::Canceled})
