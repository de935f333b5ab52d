/*
 * Reads one league title from a config row: the tournament type goes from cell 0 through the
 * strict parser, the title is the text of cell 1 as it stands.
 */
#pragma once
// The title of one tournament league.
#include <string>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/TournamentType.h"

namespace game {

struct TournamentLeagueName {
  game::TournamentType TournamentType = game::TournamentType::Daily;
  std::string Title;

  static TournamentLeagueName Parse(const ConfigRow& values) {
    return TournamentLeagueName{ConfigCells::Strict<game::TournamentType>(values, 0),
                                ConfigCells::Cell(values, 1)};
  }
};

}  // namespace game
