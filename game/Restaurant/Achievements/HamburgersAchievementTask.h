/*
 * Credits dishes that hold HotdogsMeatballsHotdogBun to HamburgersTask through the inherited
 * search.
 */
#pragma once
// The achievement tracker of HamburgersTask.
#include "Restaurant/Achievements/BaseDishByRestaurantAchievementTask.h"

namespace game {

class HamburgersAchievementTask : public BaseDishByRestaurantAchievementTask {
 public:
  HamburgersAchievementTask() {
    _achievementsTaskType = AchievementsTaskType::HamburgersTask;
    // The bun alone is enough; the dish's other ingredients are not looked at.
    _ingredient = Ingredient::HotdogsMeatballsHotdogBun;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HamburgersAchievementTask, "Game.Restaurant.HamburgersAchievementTask")
