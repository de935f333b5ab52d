/*
 * Credits dishes that hold HotdogsMeatballsMeatballs to FishesTask through the inherited search.
 */
#pragma once
// The achievement tracker of FishesTask.
#include "Restaurant/Achievements/BaseDishByRestaurantAchievementTask.h"

namespace game {

class FishesAchievementTask : public BaseDishByRestaurantAchievementTask {
 public:
  FishesAchievementTask() {
    _achievementsTaskType = AchievementsTaskType::FishesTask;
    // This value, not the class name, decides which dishes count.
    _ingredient = Ingredient::HotdogsMeatballsMeatballs;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FishesAchievementTask, "Game.Restaurant.FishesAchievementTask")
