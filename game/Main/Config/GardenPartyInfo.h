#pragma once
// One win-streak step of a garden-party event, derived from the event's prizes.
#include <cstdint>

#include "Main/Config/ConfigCells.h"

namespace game {

struct GardenPartyInfo {
  int32_t Id = -1;
  float BoostersTime = 0;
  int32_t WinStreakLength = 0;
  EntityList Rewards;
};

}  // namespace game
