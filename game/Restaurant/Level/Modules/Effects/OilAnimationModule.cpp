/*
 * Subscribes one handler to every food view in the list. The event does not say which food
 * changed, so each change works out all the pairs again from the foods' current ingredients.
 */
#include "Restaurant/Level/Modules/Effects/OilAnimationModule.h"

#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodView.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

bool HoldsFood(const std::vector<CookerFoodView*>& foods, size_t index) {
  return index < foods.size() && foods[index] != nullptr && foods[index]->GetIngredient() != Ingredient::None;
}

}  // namespace

void OilAnimationModule::Initialize() {
  for (CookerFoodView* food : _view->Foods)
    if (food != nullptr) food->INGREDIENT_CHANGED.Add({this, &OilAnimationModule::OnIngredientChanged});
}

void OilAnimationModule::Dispose() {
  for (CookerFoodView* food : _view->Foods)
    if (food != nullptr) food->INGREDIENT_CHANGED.Remove({this, &OilAnimationModule::OnIngredientChanged});
}

void OilAnimationModule::OnIngredientChanged() {
  const std::vector<CookerFoodView*>& foods = _view->Foods;
  // With three foods, k takes 0 and 1; pair 1 is food 2 and the missing food 3, which HoldsFood
  // reports as empty. Foods beyond the last oil animation have no effect.
  for (size_t k = 0; 2 * k < foods.size(); ++k) {
    if (k >= _view->GoOilAnimations.size()) break;
    engine::GameObject* oil = _view->GoOilAnimations[k];
    if (oil != nullptr) oil->SetActive(HoldsFood(foods, 2 * k) || HoldsFood(foods, 2 * k + 1));
  }
}

}  // namespace game
