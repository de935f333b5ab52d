#pragma once
// Counts the dishes handed out that hold its ingredient (once a dish), only in a level of the
// achievement's own restaurant.
#include <span>
#include "Main/Config/Ingredient.h"

#include "Restaurant/Achievements/BaseLevelAchievementTask.h"

namespace game {

class BaseDishByRestaurantAchievementTask : public BaseLevelAchievementTask {
 public:
  Ingredient GetIngredient() const { return _ingredient; }

 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;
  Ingredient _ingredient = Ingredient::None;

 private:
  void OnGiveDish(std::span<const Ingredient> ingredients);
};

}  // namespace game
