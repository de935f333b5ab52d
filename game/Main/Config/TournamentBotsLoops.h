/*
 * Reads one config row into a tournament type and two integers, From and To, taken from cells 0, 1
 * and 2; the order of From and To is not checked here.
 */
#pragma once
// One loop rule of the tournament's bots.
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/TournamentType.h"

namespace game {

struct TournamentBotsLoops {
  TournamentType Type = TournamentType::Daily;
  int32_t From = 0;
  int32_t To = 0;

  static TournamentBotsLoops Parse(const ConfigRow& values) {
    return TournamentBotsLoops{ConfigCells::Strict<TournamentType>(values, 0), ConfigCells::Int(values, 1),
                               ConfigCells::Int(values, 2)};
  }
};

}  // namespace game
