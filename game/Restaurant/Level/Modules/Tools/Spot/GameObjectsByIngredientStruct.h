#pragma once
// One group of a plate's pictures: the plate contents it knows (entry j,
// from the top down) and, for entry j, the objects to show and to hide. The
// three lists are indexed alike. A value record: "Ingredients",
// "ActiveObject", "InactiveObject".
#include <vector>

#include "Restaurant/Level/Modules/Tools/Spot/ListGameObjects.h"
#include "Restaurant/Level/Modules/Tools/Spot/ListIngredients.h"
#include "engine/Resources/FieldTraits.h"

namespace game {

struct GameObjectsByIngredientStruct {
  std::vector<ListIngredients> Ingredients;
  std::vector<ListGameObjects> ActiveObject;
  std::vector<ListGameObjects> InactiveObject;

  static void DeclareRecordFields(engine::RecordFields<GameObjectsByIngredientStruct>& f);
};

}  // namespace game
