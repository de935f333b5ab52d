#pragma once
// The counters of one ad placement: watched today, watched in this level,
// and when its cool-down began (the minimum date-time when never).
#include <cstdint>

#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct ADSModel {
  int32_t CountPerDay = 0;
  int32_t CountPerLevel = 0;
  engine::DateTime CapTime = engine::DateTime::MinValue();

  PD_JSON_FIELDS(CountPerDay, CountPerLevel, CapTime)
};

}  // namespace game
