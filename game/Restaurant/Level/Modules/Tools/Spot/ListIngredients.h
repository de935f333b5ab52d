#pragma once
// A list of ingredients in the scene (a plate's contents from the top down).
// A value record: "Ingredients".
#include <vector>

#include "Main/Config/Ingredient.h"
#include "engine/Resources/FieldTraits.h"

namespace game {

struct ListIngredients {
  std::vector<Ingredient> Ingredients;

  static void DeclareRecordFields(engine::RecordFields<ListIngredients>& f);
};

}  // namespace game
