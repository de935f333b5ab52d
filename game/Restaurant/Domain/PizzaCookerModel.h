#pragma once
// A cooking slot that holds a whole pizza: every ingredient put on it joins
// the pizza and starts the countdown again from F + B.
#include <vector>

#include "Restaurant/Domain/BaseCookerModel.h"

namespace game {

class PizzaCookerModel : public BaseCookerModel {
 public:
  // In the order of adding.
  std::vector<Ingredient> Ingredients;

  using BaseCookerModel::BaseCookerModel;

  void AddFood(Ingredient ingredient) override;
  void RemoveFood() override;
  bool IsEmpty() const override { return Ingredients.empty(); }
  // The live list.
  std::span<const Ingredient> GetIngredients() const override { return Ingredients; }
  // Always None: a pizza is read through GetIngredients.
  Ingredient GetIngredient() const override { return Ingredient::None; }
};

}  // namespace game
