#pragma once
// One plate of a kitchen station: a stack of ingredients on which a dish is
// put together from the bottom up. The plate modules create the plates and
// hang them into their Kitchen; serving or throwing a dish away empties the
// plate, it is never replaced. Every change notifies the observers once.
#include <span>

#include "Main/Config/Ingredient.h"
#include "Main/Config/KitchenType.h"
#include "Main/Core/Observable.h"
#include "Restaurant/Domain/IngredientStack.h"

namespace game {

class SpotModel : public Observable {
 public:
  // The station the plate belongs to.
  const game::KitchenType KitchenType;

  explicit SpotModel(game::KitchenType kitchenType) : KitchenType(kitchenType) {}

  const IngredientStack& Dish() const { return _dish; }
  // The top of the plate, None when it is empty.
  Ingredient LastIngredient() const { return _dish.Top(); }

  // Puts the ingredient on top.
  void Add(Ingredient ingredient);
  // Puts the ingredient on top and, when it is smaller than the old top,
  // re-sorts the whole plate ascending from the bottom (a stable sort), so a
  // plate filled only with Insert always reads ascending from the bottom up.
  void Insert(Ingredient ingredient);
  // Empties the plate (and notifies also when it was empty).
  void RemoveAll();

  // Whether the plate holds exactly these ingredients, ingredients[0] on top.
  bool IsSame(std::span<const Ingredient> ingredients) const;
  bool Contains(Ingredient ingredient) const { return _dish.Contains(ingredient); }

 private:
  IngredientStack _dish;
};

}  // namespace game
