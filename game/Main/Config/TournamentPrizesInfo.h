#pragma once
// The contents of the tournament's cups and chests. Each row: a label
// ("Cup_<type>" or "Chest_<type>"), the prize count, then up to five entity
// pairs (a pair with an empty type cell is skipped).
#include <memory>
#include <string_view>
#include <vector>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/TournamentChestPrizes.h"
#include "Main/Config/TournamentCupsPrizes.h"

namespace game {

struct TournamentPrizesInfo {
  static constexpr std::string_view kTournamentCupsPrefix = "Cup_";
  static constexpr std::string_view kTournamentChestPrefix = "Chest_";

  std::vector<std::shared_ptr<TournamentCupsPrizes>> CupsPrizes;
  std::vector<std::shared_ptr<TournamentChestPrizes>> ChestPrizes;

  static TournamentPrizesInfo Parse(const ConfigRows& values);
};

}  // namespace game
