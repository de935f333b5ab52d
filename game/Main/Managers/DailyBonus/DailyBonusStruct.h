#pragma once
// The daily-bonus chain as the profile keeps it (slot DailyBonus): when the
// chain last started, restarted or moved on, how many days it counts, how
// many of them were claimed, and the days counted towards the prize boxes.
#include <cstdint>

#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct DailyBonusStruct {
  engine::DateTime LastOpenDailyBonus = engine::DateTime::MinValue();
  int32_t CountOpen = 0;
  int32_t RewardCollected = 0;
  int32_t CountDailyPrize = 0;

  PD_JSON_FIELDS(LastOpenDailyBonus, CountOpen, RewardCollected, CountDailyPrize)
};

}  // namespace game
