#pragma once
// The food drawn in one cooking slot, bound to the slot by the station's
// raw-food stock, which also tells it the player's upgrade level of the raw
// food (SetLevel).
#include "Main/Config/Ingredient.h"
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Restaurant/Domain/BaseCookerModel.h"

namespace game {

class BaseCookerFoodView : public BehaviourWithModel<BaseCookerModel> {
 public:
  // Raised at every redraw.
  Event<> INGREDIENT_CHANGED;

  virtual void SetLevel(int level) { _level = level; }
  int Level() const { return _level; }
  // The bound slot's ingredient; None without a slot.
  Ingredient GetIngredient() const { return Model() != nullptr ? Model()->GetIngredient() : Ingredient::None; }

 protected:
  int _level = 0;
};

}  // namespace game
