/*
 * Builds one sub-level record from a sheet row: fixed cells first, then the optional reward and
 * chest cells, then copies of the customers that belong to it.
 */
#include "Main/Config/LevelInfo.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

namespace game {

LevelInfo LevelInfo::Parse(int32_t index, int32_t number, int32_t numberInRestaurant, int32_t subIndex,
                           RestaurantType type, const ConfigRow& values,
                           const std::vector<CustomerRestaurantInfo>& customers, int32_t chestGroup,
                           int32_t levelGroup) {
  using C = ConfigCells;
  LevelInfo info;
  info.Type = type;
  info.Index = index;
  // With index 7 the caller passes 7 / 3 = 2, so Number is 3, as for indices 6 and 8.
  info.Number = number + 1;
  info.SubIndex = subIndex;
  info.NumberInRestaurant = numberInRestaurant;
  info.DurationObjective = C::Strict<DurationObjectiveType>(values, 1);
  info.DurationObjectiveValue = C::Int(values, 2);
  info.MainGoal = C::Strict<MainGoalType>(values, 3);
  info.MainGoalValue = C::Int(values, 4);
  info.SecondaryGoal = C::Strict<SecondaryGoalType>(values, 5);
  info.EarningsPerFullOrder = C::Int(values, 6);
  info.WaitingFailTime = C::Int(values, 7);
  info.Difficulty = C::Strict<DifficultyType>(values, 8);
  info.DelayTime = C::Float(values, 9);
  info.RecommendedBoost = C::Strict<BoosterType>(values, 10);
  info.RedTimerValue = C::Int(values, 12);
  info.EarningsPerLikeOrDish = C::Int(values, 13);
  info.LevelStartCustomerTimer = C::Float(values, 14);
  // A row that ends before cell 15 or leaves it blank keeps Rewards empty.
  if (values.size() >= 16 && !values[15].empty()) info.Rewards.push_back(C::EntityPair(values, 15));
  if (values.size() >= 18) {
    info.ChestNumber = values[17].empty() ? 0 : C::ParseInt(values[17]);
    info.CountGemsUnlocksChest = C::Int(values, 18);
  }
  // Matches on the level within the restaurant, not on Number, and keeps the table's order.
  for (const auto& customer : customers) {
    if (customer.Level == numberInRestaurant && customer.SubLevel == subIndex)
      info.Customers.push_back(customer);
  }
  // Missing customers don't fail the parse; the level is still returned with an empty list.
  if (info.Customers.empty()) {
    Log::Warning(Channel::Config, "Not found customers for level " + engine::EnumName(type) + " " +
                                      std::to_string(numberInRestaurant));
  }
  // Relies on ChestNumber read above: 0, also from a short row or blank cell, discards the
  // caller's group.
  info.ChestGroup = info.ChestNumber != 0 ? chestGroup : 0;
  info.LevelGroup = levelGroup;
  return info;
}

}  // namespace game
