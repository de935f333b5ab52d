/*
 * Credits dishes that hold HotdogsMeatballsAppleJuice to OrangeJuiceTask through the inherited
 * search.
 */
#pragma once
// The achievement tracker of OrangeJuiceTask.
#include "Restaurant/Achievements/BaseDishByRestaurantAchievementTask.h"

namespace game {

class OrangeJuiceAchievementTask : public BaseDishByRestaurantAchievementTask {
 public:
  OrangeJuiceAchievementTask() {
    _achievementsTaskType = AchievementsTaskType::OrangeJuiceTask;
    // The achievement and ingredient names differ; the search uses only this value.
    _ingredient = Ingredient::HotdogsMeatballsAppleJuice;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OrangeJuiceAchievementTask, "Game.Restaurant.OrangeJuiceAchievementTask")
