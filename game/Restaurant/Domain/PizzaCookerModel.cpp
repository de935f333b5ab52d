/*
 * Gathers several ingredients on one slot under a single countdown.
 */
#include "Restaurant/Domain/PizzaCookerModel.h"

namespace game {

void PizzaCookerModel::AddFood(Ingredient ingredient) {
  BaseCookerModel::AddFood(ingredient);
  Ingredients.push_back(ingredient);
  IsReady = false;
  // With 5 + 8 s, a topping added at 6 s left sets the whole pizza back to 13.
  Duration = FriedDuration + BurntDuration;
  SetChanged();
}

void PizzaCookerModel::RemoveFood() {
  Ingredients.clear();
  SetChanged();
}

}  // namespace game
