/*
 * Reads the reward for one placing from a row: tournament type, position, cup and chest in cells 0
 * to 3. The tournament type goes straight to the strict parser, while blank cup and chest cells
 * bypass it.
 */
#pragma once
// The prize of one tournament placing: a cup and a chest (each possibly None).
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/TournamentChestType.h"
#include "Main/Config/TournamentCupType.h"
#include "Main/Config/TournamentType.h"

namespace game {

struct TournamentPrizesPacksInfo {
  game::TournamentType TournamentType = game::TournamentType::Daily;
  int32_t Position = 0;
  TournamentCupType CupType = TournamentCupType::None;
  TournamentChestType ChestType = TournamentChestType::None;

  static TournamentPrizesPacksInfo Parse(const ConfigRow& values) {
    using C = ConfigCells;
    TournamentPrizesPacksInfo info;
    info.TournamentType = C::Strict<game::TournamentType>(values, 0);
    info.Position = C::Int(values, 1);
    const std::string& cup = C::Cell(values, 2);
    const std::string& chest = C::Cell(values, 3);
    // The empty test comes first so that the strict parser is given only real text: "Golden" in
    // cell 2 with cell 3 empty gives a Golden cup and no chest.
    info.CupType = cup.empty() ? TournamentCupType::None : C::ParseStrict<TournamentCupType>(cup);
    info.ChestType = chest.empty() ? TournamentChestType::None : C::ParseStrict<TournamentChestType>(chest);
    return info;
  }
};

}  // namespace game
