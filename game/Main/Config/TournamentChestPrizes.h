#pragma once
// What one tournament chest holds.
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/TournamentChestType.h"

namespace game {

struct TournamentChestPrizes {
  game::TournamentChestType TournamentChestType = game::TournamentChestType::None;
  int32_t PrizeCount = 0;
  EntityList EntityCapacity;
};

}  // namespace game
