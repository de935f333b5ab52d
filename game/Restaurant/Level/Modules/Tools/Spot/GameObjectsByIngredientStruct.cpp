/*
 * Ties the three parallel lists of a picture group to their record keys, so each group can be read
 * as data.
 */
#include "Restaurant/Level/Modules/Tools/Spot/GameObjectsByIngredientStruct.h"

namespace game {

void GameObjectsByIngredientStruct::DeclareRecordFields(engine::RecordFields<GameObjectsByIngredientStruct>& f) {
  f.Add("Ingredients", &GameObjectsByIngredientStruct::Ingredients);
  f.Add("ActiveObject", &GameObjectsByIngredientStruct::ActiveObject);
  f.Add("InactiveObject", &GameObjectsByIngredientStruct::InactiveObject);
}

}  // namespace game
