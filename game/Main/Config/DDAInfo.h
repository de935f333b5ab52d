#pragma once
// The adjustment applied for one difficulty band.
#include <cstdint>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Managers/DDA/Difficulty.h"

namespace game {

struct DDAInfo {
  game::RestaurantType RestaurantType = game::RestaurantType::None;
  Difficulty Group = Difficulty::Blocked;
  float CustomerWaitingTimePercent = 0;
  float TimeBetweenCustomersPercent = 0;
  int32_t ExtraCoinsValue = 0;
  MainGoalType LevelGoal = MainGoalType::Coins;
  int32_t RatingSubtract = 0;
  int32_t LevelGroup = 0;
  int32_t RatingAdd = 0;
  float AdditionalObjectiveTime = 0;  // cell 9 (an integer) when the row has exactly 10 cells

  static DDAInfo Parse(const ConfigRow& values);
};

}  // namespace game
