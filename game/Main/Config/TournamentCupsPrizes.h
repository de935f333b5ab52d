#pragma once
// What one tournament cup holds.
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/TournamentCupType.h"

namespace game {

struct TournamentCupsPrizes {
  game::TournamentCupType TournamentCupType = game::TournamentCupType::None;
  int32_t PrizeCount = 0;
  EntityList EntityCapacity;
};

}  // namespace game
