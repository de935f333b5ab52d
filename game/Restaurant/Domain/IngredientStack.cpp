/*
 * Searches the stack and copies it out in reverse order.
 */
#include "Restaurant/Domain/IngredientStack.h"

#include <algorithm>

namespace game {

bool IngredientStack::Contains(Ingredient ingredient) const {
  return std::find(_items.begin(), _items.end(), ingredient) != _items.end();
}

std::vector<Ingredient> IngredientStack::ToArray() const {
  // Items 1, 2, 3 from the bottom come out as 3, 2, 1.
  return std::vector<Ingredient>(_items.rbegin(), _items.rend());
}

}  // namespace game
