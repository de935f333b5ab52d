/*
 * Reads an achievement from a config row in two separate calls: Parse fills the texts and types
 * but leaves the step list empty until InitializeAchievementsRequiredValueAndRewards is called.
 */
#include "Main/Config/AchievementsInfo.h"

namespace game {

AchievementsInfo AchievementsInfo::Parse(const ConfigRow& values) {
  using C = ConfigCells;
  AchievementsInfo info;
  info.Title = C::Cell(values, 0);
  info.Description = C::Cell(values, 1);
  info.RestaurantType = C::Strict<game::RestaurantType>(values, 8);
  info.AchievementsTaskType = C::Strict<game::AchievementsTaskType>(values, 9);
  return info;
}

void AchievementsInfo::InitializeAchievementsRequiredValueAndRewards(const ConfigRow& values) {
  // Clearing first keeps a repeated call from doubling the steps.
  StepRequiredValueAndRewards.clear();
  for (size_t k = 0; k < 3; ++k) {
    // For k = 1 the pair is cells 4 and 5; a row of six cells gives two steps.
    size_t first = 2 + 2 * k;
    if (values.size() > first) {
      StepRequiredValueAndRewards.emplace_back(ConfigCells::Int(values, first),
                                               ConfigCells::Int(values, first + 1));
    }
  }
}

}  // namespace game
