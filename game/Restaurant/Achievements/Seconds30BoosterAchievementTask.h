/*
 * Ties the base booster tracker to one achievement task type: the constructor sets the inherited
 * type field, and the class gets its dotted type name.
 */
#pragma once
// The achievement tracker of Seconds30BoosterTask.
#include "Restaurant/Achievements/BaseBoosterAchievementTask.h"

namespace game {

class Seconds30BoosterAchievementTask : public BaseBoosterAchievementTask {
 public:
  Seconds30BoosterAchievementTask() { _achievementsTaskType = AchievementsTaskType::Seconds30BoosterTask; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Seconds30BoosterAchievementTask, "Game.Restaurant.Seconds30BoosterAchievementTask")
