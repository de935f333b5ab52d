#pragma once
// One name a simulated opponent may carry.
#include <string>

#include "Main/Config/ConfigCells.h"

namespace game {

struct TournamentBotNamesInfo {
  std::string Name;

  static TournamentBotNamesInfo Parse(const ConfigRow& values) {
    return TournamentBotNamesInfo{ConfigCells::Cell(values, 0)};
  }
};

}  // namespace game
