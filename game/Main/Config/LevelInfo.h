#pragma once
// One sub-level: a row of a restaurant's level sheet. Rows come in threes, the
// three sub-levels of one level.
#include <cstdint>
#include <vector>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/CustomerRestaurantInfo.h"
#include "Main/Config/DifficultyType.h"
#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Config/SecondaryGoalType.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

struct LevelInfo {
  RestaurantType Type = RestaurantType::None;
  int32_t Index = 0;               // position in the whole level list, from 0
  int32_t Number = 0;              // Index / 3 + 1
  int32_t SubIndex = 0;            // 1 to 3
  int32_t NumberInRestaurant = 0;  // level number within its restaurant, from 1
  DurationObjectiveType DurationObjective = DurationObjectiveType::Customers;
  int32_t DurationObjectiveValue = 0;
  MainGoalType MainGoal = MainGoalType::Coins;
  int32_t MainGoalValue = 0;
  SecondaryGoalType SecondaryGoal = SecondaryGoalType::None;
  int32_t EarningsPerFullOrder = 0;
  int32_t WaitingFailTime = 0;
  DifficultyType Difficulty = DifficultyType::Normal;
  float DelayTime = 0;
  BoosterType RecommendedBoost = BoosterType::None;
  int32_t RedTimerValue = 0;
  int32_t EarningsPerLikeOrDish = 0;
  EntityList Rewards;
  int32_t ChestNumber = 0;
  int32_t CountGemsUnlocksChest = 0;
  float LevelStartCustomerTimer = 0;
  std::vector<CustomerRestaurantInfo> Customers;
  int32_t ChestGroup = 0;
  int32_t LevelGroup = 0;

  // `number` is index / 3; the record stores number + 1. `customers` is the
  // restaurant's customer table; the rows of this sub-level are copied.
  static LevelInfo Parse(int32_t index, int32_t number, int32_t numberInRestaurant, int32_t subIndex,
                         RestaurantType type, const ConfigRow& values,
                         const std::vector<CustomerRestaurantInfo>& customers, int32_t chestGroup,
                         int32_t levelGroup);
};

}  // namespace game
