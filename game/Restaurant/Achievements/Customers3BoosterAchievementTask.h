/*
 * Selects which booster counts by its achievement type; the inherited handler does the comparison.
 */
#pragma once
// The achievement tracker of Customers3BoosterTask.
#include "Restaurant/Achievements/BaseBoosterAchievementTask.h"

namespace game {

class Customers3BoosterAchievementTask : public BaseBoosterAchievementTask {
 public:
  // Set at construction, before the tracker can be subscribed to the hub.
  Customers3BoosterAchievementTask() { _achievementsTaskType = AchievementsTaskType::Customers3BoosterTask; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Customers3BoosterAchievementTask, "Game.Restaurant.Customers3BoosterAchievementTask")
