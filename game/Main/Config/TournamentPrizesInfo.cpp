/*
 * Sorts prize rows into a chest list and a cup list by the prefix found in each row's label. The
 * label without its prefix names the enum value, and both kinds use the same count and entity
 * columns. A row whose label holds neither prefix adds nothing.
 */
#include "Main/Config/TournamentPrizesInfo.h"

#include <string>

namespace game {
namespace {

std::string RemoveAll(std::string text, std::string_view part) {
  // The search resumes at the erase position, so no match after it is missed; part must not be
  // empty, or the loop would never end.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
  return text;
}

}  // namespace

TournamentPrizesInfo TournamentPrizesInfo::Parse(const ConfigRows& values) {
  using C = ConfigCells;
  TournamentPrizesInfo info;
  for (const auto& row : values) {
    const std::string& label = C::Cell(row, 0);
    int32_t count = C::Int(row, 1);
    EntityList entities;
    for (size_t i = 2; i <= 10; i += 2) {
      if (!C::Cell(row, i).empty()) entities.push_back(C::EntityPair(row, i));
    }
    if (label.find(kTournamentChestPrefix) != std::string::npos) {
      auto chest = std::make_shared<TournamentChestPrizes>();
      chest->TournamentChestType =
          C::ParseStrict<TournamentChestType>(RemoveAll(label, kTournamentChestPrefix));
      chest->PrizeCount = count;
      // Copied, not moved, because the cup test below still runs on the same row.
      chest->EntityCapacity = entities;
      info.ChestPrizes.push_back(std::move(chest));
    }
    if (label.find(kTournamentCupsPrefix) != std::string::npos) {
      auto cup = std::make_shared<TournamentCupsPrizes>();
      cup->TournamentCupType = C::ParseStrict<TournamentCupType>(RemoveAll(label, kTournamentCupsPrefix));
      cup->PrizeCount = count;
      cup->EntityCapacity = entities;
      info.CupsPrizes.push_back(std::move(cup));
    }
  }
  return info;
}

}  // namespace game
