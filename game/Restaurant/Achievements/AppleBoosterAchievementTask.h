/*
 * Supplies the achievement type that the inherited booster handler compares with each booster put
 * to use.
 */
#pragma once
// The achievement tracker of AppleBoosterTask.
#include "Restaurant/Achievements/BaseBoosterAchievementTask.h"

namespace game {

class AppleBoosterAchievementTask : public BaseBoosterAchievementTask {
 public:
  // Assigned in the body because the field belongs to a base class.
  AppleBoosterAchievementTask() { _achievementsTaskType = AchievementsTaskType::AppleBoosterTask; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleBoosterAchievementTask, "Game.Restaurant.AppleBoosterAchievementTask")
