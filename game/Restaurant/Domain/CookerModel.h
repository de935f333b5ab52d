#pragma once
// A cooking slot that holds one ingredient (a pan). Taking the food off
// leaves the countdown running, so an emptied pan counts on until it falls
// below 0.
#include "Restaurant/Domain/BaseCookerModel.h"

namespace game {

class CookerModel : public BaseCookerModel {
 public:
  game::Ingredient Ingredient = game::Ingredient::None;

  using BaseCookerModel::BaseCookerModel;

  // The food goes on raw: the countdown starts from F + B.
  void AddFood(game::Ingredient ingredient) override;
  // Only the food goes; Duration and IsReady stay.
  void RemoveFood() override;
  bool IsEmpty() const override { return Ingredient == game::Ingredient::None; }
  // One element, also when the slot is empty.
  std::span<const game::Ingredient> GetIngredients() const override { return {&Ingredient, 1}; }
  game::Ingredient GetIngredient() const override { return Ingredient; }
};

}  // namespace game
