#pragma once
// One customer of one sub-level of a restaurant, with the dishes it orders.
#include <cstdint>
#include <vector>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/DishInfo.h"

namespace game {

struct CustomerRestaurantInfo {
  int32_t Level = 0;     // the level's number within its restaurant
  int32_t SubLevel = 0;  // 1 to 3
  std::vector<DishInfo> Dishes;

  // Cells 0 and 1 the level and sub-level, cells 3 to 5 the dish names (as many
  // as the row has), each looked up by exact name in `dishes`; a name without
  // a dish leaves an empty dish and logs a warning.
  static CustomerRestaurantInfo Parse(const ConfigRow& values, const std::vector<DishInfo>& dishes);
};

}  // namespace game
