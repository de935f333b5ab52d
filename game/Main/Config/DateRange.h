#pragma once
// A span of time of a scheduled live-op.
#include "engine/Core/DateTime.h"

namespace game {

struct DateRange {
  engine::DateTime Start;
  engine::DateTime End;
};

}  // namespace game
