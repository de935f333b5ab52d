/*
 * Puts one ingredient on the slot or takes it off, notifying after the fields are set.
 */
#include "Restaurant/Domain/CookerModel.h"

namespace game {

void CookerModel::AddFood(game::Ingredient ingredient) {
  Ingredient = ingredient;
  IsReady = false;
  BaseCookerModel::AddFood(ingredient);
  // With 5 s to cook and 8 s to burn, this starts at 13.
  Duration = FriedDuration + BurntDuration;
  SetChanged();
}

void CookerModel::RemoveFood() {
  Ingredient = game::Ingredient::None;
  SetChanged();
}

}  // namespace game
