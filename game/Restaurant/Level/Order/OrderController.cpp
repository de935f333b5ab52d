/*
 * Ties an order's model to an optional view and matches plates against its unserved dishes. The
 * constructor hands the model over and Dispose takes it back, while the controller keeps its own
 * share. Both lookups read the model's dishes and served flags by the same index, so there must be
 * a flag for each dish.
 */
#include "Restaurant/Level/Order/OrderController.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace game {

OrderController::OrderController(std::shared_ptr<OrderModel> model, IBehaviourWithModel<OrderModel>* view)
    : _model(std::move(model)), _view(view) {
  if (_view != nullptr) _view->SetModel(_model);
}

void OrderController::Dispose() {
  if (_view != nullptr) _view->SetModel(nullptr);
}

bool OrderController::IsCompleted() const {
  size_t served = 0;
  for (bool flag : _model->CompletedDishes) served += flag ? 1 : 0;
  // An order with no dishes and no set flags counts as completed.
  return served == _model->Info.Dishes.size();
}

int OrderController::GetEqualsDishIndex(std::span<const Ingredient> ingredients) const {
  const auto& dishes = _model->Info.Dishes;
  for (size_t j = 0; j < dishes.size(); ++j) {
    // Served dishes are skipped, so with two equal dishes the first plate gives 0 and, once that
    // is marked served, the next gives 1.
    if (!_model->CompletedDishes[j] && IsEqualsDishes(ingredients, dishes[j])) return static_cast<int>(j);
  }
  return -1;
}

int OrderController::GetEqualsDishIndex(const IngredientStack& ingredients) const {
  const auto& dishes = _model->Info.Dishes;
  for (size_t j = 0; j < dishes.size(); ++j) {
    if (!_model->CompletedDishes[j] && IsEqualsDishes(ingredients, dishes[j])) return static_cast<int>(j);
  }
  return -1;
}

bool OrderController::IsEqualsDishes(std::span<const Ingredient> source, const DishInfo& target) {
  const auto& recipe = target.Ingredients;
  if (source.size() != recipe.size()) return false;
  const size_t length = recipe.size();
  for (size_t k = 0; k < length; ++k) {
    // The plate runs top down and the recipe bottom up: for recipe A, B, C the plate must read C,
    // B, A, and k = 0 compares the plate's C with recipe[2].
    if (source[k] != recipe[length - 1 - k]) return false;
  }
  return true;
}

bool OrderController::IsEqualsDishes(const IngredientStack& source, const DishInfo& target) {
  // BottomUp already follows recipe order, so no index is reversed; differing lengths compare
  // unequal.
  return std::ranges::equal(source.BottomUp(), target.Ingredients);
}

}  // namespace game
