#pragma once
// One achievement with up to three steps.
#include <string>
#include <vector>

#include "Main/Config/AchievementsRequiredValueAndRewards.h"
#include "Main/Config/AchievementsTaskType.h"
#include "Main/Config/ConfigCells.h"
#include "Main/Config/RestaurantType.h"

namespace game {

struct AchievementsInfo {
  std::string Title;
  std::string Description;
  std::vector<AchievementsRequiredValueAndRewards> StepRequiredValueAndRewards;
  game::RestaurantType RestaurantType = game::RestaurantType::None;
  game::AchievementsTaskType AchievementsTaskType = game::AchievementsTaskType::SteakHouseSteakTask;

  // Title, description, restaurant (cell 8) and task type (cell 9).
  static AchievementsInfo Parse(const ConfigRow& values);
  // A new step list from the cell pairs (2, 3), (4, 5), (6, 7), each read when
  // the row reaches the pair's first cell.
  void InitializeAchievementsRequiredValueAndRewards(const ConfigRow& values);
};

}  // namespace game
