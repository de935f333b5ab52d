/*
 * Pairs an achievement type with the ingredient that the inherited handler looks for in each dish.
 */
#pragma once
// The achievement tracker of SteakHouseSteakTask.
#include "Restaurant/Achievements/BaseDishByRestaurantAchievementTask.h"

namespace game {

class FastFoodChickenAchievementTask : public BaseDishByRestaurantAchievementTask {
 public:
  FastFoodChickenAchievementTask() {
    _achievementsTaskType = AchievementsTaskType::SteakHouseSteakTask;
    // Replaces the base default of None; the achievement and the ingredient carry different names
    // here.
    _ingredient = Ingredient::FastFoodChicken;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FastFoodChickenAchievementTask, "Game.Restaurant.FastFoodChickenAchievementTask")
