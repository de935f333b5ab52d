#pragma once
// One avatar picture a simulated opponent may show.
#include <string>

#include "Main/Config/ConfigCells.h"

namespace game {

struct TournamentBotAvatarInfo {
  std::string AvatarPath;

  static TournamentBotAvatarInfo Parse(const ConfigRow& values) {
    return TournamentBotAvatarInfo{ConfigCells::Cell(values, 0)};
  }
};

}  // namespace game
