/*
 * Credits dishes that hold FastFoodJuice to SteakHouseJuiceTask, using the inherited dish search.
 */
#pragma once
// The achievement tracker of SteakHouseJuiceTask.
#include "Restaurant/Achievements/BaseDishByRestaurantAchievementTask.h"

namespace game {

class FastFoodJuiceAchievementTask : public BaseDishByRestaurantAchievementTask {
 public:
  FastFoodJuiceAchievementTask() {
    _achievementsTaskType = AchievementsTaskType::SteakHouseJuiceTask;
    // The search compares for equality, so only this exact ingredient value counts.
    _ingredient = Ingredient::FastFoodJuice;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FastFoodJuiceAchievementTask, "Game.Restaurant.FastFoodJuiceAchievementTask")
