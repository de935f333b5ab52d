#pragma once
// How the simulated opponents of one range of bots progress in a tournament.
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/TournamentType.h"

namespace game {

struct TournamentBotsProgressInfo {
  int32_t TournamentId = 0;
  game::TournamentType TournamentType = game::TournamentType::Daily;
  int32_t FromBotNumber = 0;
  int32_t ToBotNumber = 0;
  int32_t MinRandomTimeToNextCup = 0;
  int32_t MaxRandomTimeToNextCup = 0;
  int32_t MinStartCups = 0;
  int32_t MaxStartCups = 0;
  int32_t BotsWithRealAvatars = 0;

  // Cell 2 is "a-b" (first and last bot) or one number for both.
  static TournamentBotsProgressInfo Parse(const ConfigRow& values);
};

}  // namespace game
