#pragma once
// One dish: its name and the ingredients it is made of (a row of the dish sheet).
#include <string>
#include <vector>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/Ingredient.h"

namespace game {

struct DishInfo {
  std::string Name;
  std::vector<Ingredient> Ingredients;

  // Cell 1 the name, cells 2.. the ingredients (lenient cells); cell 0 is not read.
  static DishInfo Parse(const ConfigRow& values);
};

}  // namespace game
