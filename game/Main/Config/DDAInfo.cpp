/*
 * Builds one difficulty adjustment from a row whose first nine cells are required.
 */
#include "Main/Config/DDAInfo.h"

namespace game {

DDAInfo DDAInfo::Parse(const ConfigRow& values) {
  using C = ConfigCells;
  DDAInfo info;
  info.RestaurantType = C::Strict<game::RestaurantType>(values, 0);
  info.Group = C::Strict<Difficulty>(values, 1);
  info.CustomerWaitingTimePercent = C::Float(values, 2);
  info.TimeBetweenCustomersPercent = C::Float(values, 3);
  info.ExtraCoinsValue = C::Int(values, 4);
  info.LevelGoal = C::Strict<MainGoalType>(values, 5);
  info.RatingSubtract = C::Int(values, 6);
  info.LevelGroup = C::Int(values, 7);
  info.RatingAdd = C::Int(values, 8);
  // Trailing empty cells are dropped from a row, so one without extra time has nine cells and gets
  // 0. Text such as "1.5" throws.
  info.AdditionalObjectiveTime = values.size() == 10 ? static_cast<float>(C::Int(values, 9)) : 0.0f;
  return info;
}

}  // namespace game
