/*
 * Changes and compares the stack of one plate, notifying after each change is complete.
 */
#include "Restaurant/Domain/SpotModel.h"

#include <algorithm>
#include <vector>

namespace game {

void SpotModel::Add(Ingredient ingredient) {
  _dish.Push(ingredient);
  SetChanged();
}

void SpotModel::Insert(Ingredient ingredient) {
  // Read before the push, because afterwards Top() is the new ingredient.
  const Ingredient top = _dish.Top();
  _dish.Push(ingredient);
  // Only the old top is compared: 2 put on 1, 3 gives 1, 2, 3, but 2 put on an unsorted 4, 1 stays
  // 4, 1, 2.
  if (ingredient < top) {
    std::vector<Ingredient> items(_dish.BottomUp().begin(), _dish.BottomUp().end());
    std::stable_sort(items.begin(), items.end());
    _dish = IngredientStack(std::move(items));
  }
  SetChanged();
}

void SpotModel::RemoveAll() {
  _dish.Clear();
  SetChanged();
}

bool SpotModel::IsSame(std::span<const Ingredient> ingredients) const {
  // Equal sizes keep FromTop within its range in the loop.
  if (_dish.Count() != ingredients.size()) return false;
  for (size_t k = 0; k < ingredients.size(); ++k) {
    if (_dish.FromTop(k) != ingredients[k]) return false;
  }
  return true;
}

}  // namespace game
