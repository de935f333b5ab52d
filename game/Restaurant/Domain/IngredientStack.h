#pragma once
// The ingredients stacked on a plate, the one put down last on top. A plate
// handed on as an array lists it from the top down (ToArray); a dish's recipe
// lists it from the bottom up (BottomUp).
#include <cstddef>
#include <span>
#include <vector>

#include "Main/Config/Ingredient.h"

namespace game {

class IngredientStack {
 public:
  IngredientStack() = default;
  // From the bottom up.
  explicit IngredientStack(std::vector<Ingredient> bottomUp) : _items(std::move(bottomUp)) {}

  void Push(Ingredient ingredient) { _items.push_back(ingredient); }
  // The top, or None when the stack is empty.
  Ingredient Top() const { return _items.empty() ? Ingredient::None : _items.back(); }
  // The ingredient `depth` places below the top (0 is the top); depth < Count().
  Ingredient FromTop(size_t depth) const { return _items[_items.size() - 1 - depth]; }
  size_t Count() const { return _items.size(); }
  bool Empty() const { return _items.empty(); }
  void Clear() { _items.clear(); }
  bool Contains(Ingredient ingredient) const;

  std::span<const Ingredient> BottomUp() const { return _items; }
  // The plate array form: the top first.
  std::vector<Ingredient> ToArray() const;

  bool operator==(const IngredientStack& other) const = default;

 private:
  std::vector<Ingredient> _items;  // bottom first
};

}  // namespace game
