/*
 * Turns a sheet row into a dish; a row of exactly two cells gives no ingredients.
 */
#include "Main/Config/DishInfo.h"

namespace game {

DishInfo DishInfo::Parse(const ConfigRow& values) {
  DishInfo info;
  info.Name = ConfigCells::Cell(values, 1);
  for (size_t i = 2; i < values.size(); ++i)
    info.Ingredients.push_back(ConfigCells::ParseLenient<Ingredient>(values[i]));
  return info;
}

}  // namespace game
