/*
 * Selects the boosters that convert to IceCreamBoosterTask; the subscription and the comparison
 * are inherited.
 */
#pragma once
// The achievement tracker of IceCreamBoosterTask.
#include "Restaurant/Achievements/BaseBoosterAchievementTask.h"

namespace game {

class IceCreamBoosterAchievementTask : public BaseBoosterAchievementTask {
 public:
  // Without this the inherited comparison would not look for this achievement.
  IceCreamBoosterAchievementTask() { _achievementsTaskType = AchievementsTaskType::IceCreamBoosterTask; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IceCreamBoosterAchievementTask, "Game.Restaurant.IceCreamBoosterAchievementTask")
