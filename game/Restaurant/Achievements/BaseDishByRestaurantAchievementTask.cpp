/*
 * Subscribes to handed-out dishes only when the level's restaurant matches, then searches each
 * dish for the tracker's ingredient.
 */
#include "Restaurant/Achievements/BaseDishByRestaurantAchievementTask.h"

#include <algorithm>
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseDishByRestaurantAchievementTask::Subscribe(GameManager& gameManager) {
  if (gameManager.Model().Info.Type != _restaurantType) return;
  gameManager.GIVE_DISH.Add({this, &BaseDishByRestaurantAchievementTask::OnGiveDish});
}

void BaseDishByRestaurantAchievementTask::Unsubscribe(GameManager& gameManager) {
  // Not guarded by the restaurant type, so it also runs when Subscribe returned early.
  gameManager.GIVE_DISH.Remove({this, &BaseDishByRestaurantAchievementTask::OnGiveDish});
}

void BaseDishByRestaurantAchievementTask::OnGiveDish(std::span<const Ingredient> ingredients) {
  // A dish holding the ingredient twice still gives one Count.
  if (std::find(ingredients.begin(), ingredients.end(), _ingredient) != ingredients.end()) Count();
}

}  // namespace game
